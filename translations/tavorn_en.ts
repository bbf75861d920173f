<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a path</source>
        <translation>%1 needs a path</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>the %1 test needs a display, and none is reachable</source>
        <translation>the %1 test needs a display, and none is reachable</translation>
    </message>
    <message>
        <source>No test finished.
</source>
        <translation>No test finished.
</translation>
    </message>
    <message>
        <source>Drawing tests skipped: no display.</source>
        <translation>Drawing tests skipped: no display.</translation>
    </message>
    <message>
        <source>Report appended to %1</source>
        <translation>Report appended to %1</translation>
    </message>
    <message>
        <source>tavorn-lite-cli: cannot write the results to %1: %2
</source>
        <translation>tavorn-lite-cli: cannot write the results to %1: %2
</translation>
    </message>
</context>
<context>
    <name>ComparisonCharts</name>
    <message>
        <source>Select two or more runs to compare them.</source>
        <translation>Select two or more runs to compare them.</translation>
    </message>
    <message>
        <source>Precise seconds (shorter is faster):</source>
        <translation>Precise seconds (shorter is faster):</translation>
    </message>
    <message>
        <source>Rate in % of the reference run&apos;s rate:</source>
        <translation>Rate in % of the reference run&apos;s rate:</translation>
    </message>
    <message>
        <source>The reference run did not run this test.</source>
        <translation>The reference run did not run this test.</translation>
    </message>
</context>
<context>
    <name>DiskCheck</name>
    <message>
        <source>HDD情報が取得できません。計測を中止します。</source>
        <translation>The disk&apos;s details cannot be read. The measurement is stopped.</translation>
    </message>
    <message>
        <source>別の計測がこの作業場所を使用しています。計測を中止します。</source>
        <translation>Another measurement is using this work location. The measurement is stopped.</translation>
    </message>
    <message>
        <source>HDDの空き領域が不足しています。計測を中止します。</source>
        <translation>The disk has too little free space. The measurement is stopped.</translation>
    </message>
</context>
<context>
    <name>DiskFigure</name>
    <message>
        <source>compressed by the file system: not a disk figure</source>
        <translation>compressed by the file system: not a disk figure</translation>
    </message>
</context>
<context>
    <name>FirstWarnings</name>
    <message>
        <source>and %1 more.</source>
        <translation>and %1 more.</translation>
    </message>
</context>
<context>
    <name>HistoryAppend</name>
    <message>
        <source>The results could not be added to the history %1:
%2</source>
        <translation>The results could not be added to the history %1:
%2</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>PC Name</source>
        <translation>PC Name</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>Processors</translation>
    </message>
    <message>
        <source>Memory (MB)</source>
        <translation>Memory (MB)</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Last run</translation>
    </message>
    <message>
        <source>Machine id</source>
        <translation>Machine id</translation>
    </message>
    <message>
        <source> (derived from the facts)</source>
        <translation> (derived from the facts)</translation>
    </message>
    <message>
        <source>Machines...</source>
        <translation>Machines...</translation>
    </message>
    <message>
        <source>TAVORN Lite Machines</source>
        <translation>TAVORN Lite Machines</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Machines</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Compare Selected</source>
        <translation>&amp;Compare Selected</translation>
    </message>
</context>
<context>
    <name>QtAboutBox</name>
    <message>
        <source>Bench tools for personal computers</source>
        <translation>Bench tools for personal computers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Total memory (MemTotal): %L1 kB</source>
        <translation>Total memory (MemTotal): %L1 kB</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Free software under the MIT licence</translation>
    </message>
</context>
<context>
    <name>QtMainWindow</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>経過秒数</source>
        <translation>Elapsed seconds</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>計測開始</source>
        <translation>Start the measurement</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>計測結果保存</source>
        <translation>Save the results</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>計測中止</source>
        <translation>Stop the measurement</translation>
    </message>
    <message>
        <source>図形描画中</source>
        <translation>Drawing shapes</translation>
    </message>
    <message>
        <source>スクロール計測中</source>
        <translation>Measuring scrolling</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Setting</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environment</translation>
    </message>
    <message>
        <source>計測環境設定</source>
        <translation>Set up the measuring environment</translation>
    </message>
    <message>
        <source>ALL Check</source>
        <translation>ALL Check</translation>
    </message>
    <message>
        <source>全項目チェック</source>
        <translation>Tick every test</translation>
    </message>
    <message>
        <source>ALL Clear</source>
        <translation>ALL Clear</translation>
    </message>
    <message>
        <source>全項目チェックを外す</source>
        <translation>Untick every test</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>Compare Runs</source>
        <translation>Compare Runs</translation>
    </message>
    <message>
        <source>？</source>
        <translation>？</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Run All-Core Tests</source>
        <translation>Run All-Core Tests</translation>
    </message>
</context>
<context>
    <name>QtResultsWindow</name>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1, %2 MHz, L1 %3/%4 KB, L2 %5 KB, %6 processors
%7
Memory %8 MB (free %9 MB)
%10 (%11x%12 %13-bit)
Work location %14 %15 (%16), free %17 MB of %18 MB
%19%20</source>
        <translation>%1, %2 MHz, L1 %3/%4 KB, L2 %5 KB, %6 processors
%7
Memory %8 MB (free %9 MB)
%10 (%11x%12 %13-bit)
Work location %14 %15 (%16), free %17 MB of %18 MB
%19%20</translation>
    </message>
    <message>
        <source>Your name: %1, </source>
        <translation>Your name: %1, </translation>
    </message>
    <message>
        <source>complete run</source>
        <translation>complete run</translation>
    </message>
    <message>
        <source>stopped run</source>
        <translation>stopped run</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Delete...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Save Chart...</source>
        <translation>Save Chart...</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>PC Name</source>
        <translation>PC Name</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Rate relative to the reference run (%)</source>
        <translation>Rate relative to the reference run (%)</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Compare by:</source>
        <translation>Compare by:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>Shown in the chart when selected</source>
        <translation>Shown in the chart when selected</translation>
    </message>
    <message>
        <source>The runs could not be deleted:
%1</source>
        <translation>The runs could not be deleted:
%1</translation>
    </message>
    <message>
        <source>%1 could not be written:
%2</source>
        <translation>%1 could not be written:
%2</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>%1 could not be read:
%2</translation>
    </message>
    <message>
        <source>The runs could not be added to the history:
%1</source>
        <translation>The runs could not be added to the history:
%1</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 could not be written.</translation>
    </message>
    <message>
        <source>Export Runs</source>
        <translation>Export Runs</translation>
    </message>
    <message>
        <source>Import Runs</source>
        <translation>Import Runs</translation>
    </message>
    <message>
        <source>Runs (*.json *.csv *.jsonl);;All files (*)</source>
        <translation>Runs (*.json *.csv *.jsonl);;All files (*)</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Save Chart</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Saved runs</source>
        <translation>Saved runs</translation>
    </message>
    <message>
        <source>Comparison charts</source>
        <translation>Comparison charts</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>one run</source>
        <translation>one run</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 runs</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>%1 holds no run.</source>
        <translation>%1 holds no run.</translation>
    </message>
    <message>
        <source>%1 imported from %2.</source>
        <translation>%1 imported from %2.</translation>
    </message>
    <message>
        <source>No run imported from %1: %2 in the history already.</source>
        <translation>No run imported from %1: %2 in the history already.</translation>
    </message>
    <message>
        <source>it was</source>
        <translation>it was</translation>
    </message>
    <message>
        <source>all %1 were</source>
        <translation>all %1 were</translation>
    </message>
    <message>
        <source>%1 of %2 imported from %3; the other %4 in the history already.</source>
        <translation>%1 of %2 imported from %3; the other %4 in the history already.</translation>
    </message>
    <message>
        <source>one was</source>
        <translation>one was</translation>
    </message>
    <message>
        <source>%1 were</source>
        <translation>%1 were</translation>
    </message>
    <message>
        <source> (stopped)</source>
        <translation> (stopped)</translation>
    </message>
    <message>
        <source>Series charts</source>
        <translation>Series charts</translation>
    </message>
    <message>
        <source>Runs, series beyond %1 runs</source>
        <translation>Runs, series beyond %1 runs</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Delete %1 from the history?

%2</source>
        <translation>Delete %1 from the history?

%2</translation>
    </message>
</context>
<context>
    <name>QtSettingsDialog</name>
    <message>
        <source>A setup of an environment</source>
        <translation>A setup of an environment</translation>
    </message>
    <message>
        <source>HDD Device</source>
        <translation>HDD Device</translation>
    </message>
    <message>
        <source>※パス形式で指定</source>
        <translation>* Path format</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Your Name</translation>
    </message>
    <message>
        <source>PC   Name</source>
        <translation>PC   Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PC Name</source>
        <translation>PC Name</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The results were added to the report file
%1

No program was found to open it.</source>
        <translation>The results were added to the report file
%1

No program was found to open it.</translation>
    </message>
</context>
<context>
    <name>RunSequence</name>
    <message>
        <source>計測指示がありません。計測を中止します。</source>
        <translation>No test is ticked. The measurement is stopped.</translation>
    </message>
    <message>
        <source>Measuring completion.</source>
        <translation>Measuring completion.</translation>
    </message>
    <message>
        <source>計測が終了しました。Reportボタンで結果が保存されます。</source>
        <translation>The measurement has finished. The Report button saves the results.</translation>
    </message>
    <message>
        <source>計測を中止しました。</source>
        <translation>The measurement was stopped.</translation>
    </message>
    <message>
        <source>Data semi-Bicchu for measuring.</source>
        <translation>Data semi-Bicchu for measuring.</translation>
    </message>
</context>
<context>
    <name>RunWarnings</name>
    <message>
        <source>other programs used more than a tenth of a CPU during: %1</source>
        <translation>other programs used more than a tenth of a CPU during: %1</translation>
    </message>
    <message>
        <source>CPU frequency governor is not &quot;performance&quot;: %1</source>
        <translation>CPU frequency governor is not &quot;performance&quot;: %1</translation>
    </message>
    <message>
        <source>CPU frequency governor is &quot;powersave&quot;, the normal setting of the %1 driver</source>
        <translation>CPU frequency governor is &quot;powersave&quot;, the normal setting of the %1 driver</translation>
    </message>
    <message>
        <source>running on battery</source>
        <translation>running on battery</translation>
    </message>
    <message>
        <source>the processor was throttled for heat %1 times during the run</source>
        <translation>the processor was throttled for heat %1 times during the run</translation>
    </message>
    <message>
        <source>%1 pages were swapped in or out during the run</source>
        <translation>%1 pages were swapped in or out during the run</translation>
    </message>
    <message>
        <source>high load at the start: %1</source>
        <translation>high load at the start: %1</translation>
    </message>
    <message>
        <source>HDD Write and HDD Read: %1</source>
        <translation>HDD Write and HDD Read: %1</translation>
    </message>
    <message>
        <source>the work location is a memory file system (%1): the disk figures are memory figures</source>
        <translation>the work location is a memory file system (%1): the disk figures are memory figures</translation>
    </message>
    <message>
        <source>running in a virtual machine: %1</source>
        <translation>running in a virtual machine: %1</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません。</source>
        <translation>The help file %1 cannot be found.</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 を開けませんでした。</source>
        <translation>The help file %1 could not be opened.</translation>
    </message>
</context>
<context>
    <name>SeriesCharts</name>
    <message>
        <source>The reference series did not run this test.</source>
        <translation>The reference series did not run this test.</translation>
    </message>
    <message>
        <source>Precise seconds per series (box: quartiles, whiskers: minimum–maximum):</source>
        <translation>Precise seconds per series (box: quartiles, whiskers: minimum–maximum):</translation>
    </message>
    <message>
        <source>Rate in % of the reference series&apos; median (box: quartiles, whiskers: minimum–maximum):</source>
        <translation>Rate in % of the reference series&apos; median (box: quartiles, whiskers: minimum–maximum):</translation>
    </message>
</context>
<context>
    <name>SeriesComparison</name>
    <message>
        <source>did not run this test</source>
        <translation>did not run this test</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>reference</translation>
    </message>
    <message>
        <source>not comparable: another revision of the test</source>
        <translation>not comparable: another revision of the test</translation>
    </message>
    <message>
        <source>the reference did not run this test</source>
        <translation>the reference did not run this test</translation>
    </message>
    <message>
        <source>%1, spread unknown: %2 more run(s) needed</source>
        <translation>%1, spread unknown: %2 more run(s) needed</translation>
    </message>
    <message>
        <source>within noise</source>
        <translation>within noise</translation>
    </message>
</context>
<context>
    <name>SettingsDialogLogic</name>
    <message>
        <source>HDD以外のデバイスが指定されました</source>
        <translation>A device other than a disk was given</translation>
    </message>
</context>
<context>
    <name>StoreOfSettings</name>
    <message>
        <source>Results store</source>
        <translation>Results store</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Password for %1:</translation>
    </message>
</context>
<context>
    <name>StoreSettingButton</name>
    <message>
        <source>Results store...</source>
        <translation>Results store...</translation>
    </message>
    <message>
        <source>Results store</source>
        <translation>Results store</translation>
    </message>
    <message>
        <source>Leave empty for this machine&apos;s own store, or give a server:
postgresql://user@host:port/dbname?sslmode=require
(the password comes from ~/.pgpass or PGPASSWORD, or is asked for)</source>
        <translation>Leave empty for this machine&apos;s own store, or give a server:
postgresql://user@host:port/dbname?sslmode=require
(the password comes from ~/.pgpass or PGPASSWORD, or is asked for)</translation>
    </message>
    <message>
        <source>The address must not hold a password.</source>
        <translation>The address must not hold a password.</translation>
    </message>
</context>
<context>
    <name>TestCatalog</name>
    <message>
        <source>Drawing ability measure.</source>
        <translation>Drawing ability measure.</translation>
    </message>
    <message>
        <source>整数演算</source>
        <translation>Integer arithmetic</translation>
    </message>
    <message>
        <source>CPU Integer operation is being measured.</source>
        <translation>CPU Integer operation is being measured.</translation>
    </message>
    <message>
        <source>浮動小数演算</source>
        <translation>Floating-point arithmetic</translation>
    </message>
    <message>
        <source>CPU Floating decimal operation is being measured.</source>
        <translation>CPU Floating decimal operation is being measured.</translation>
    </message>
    <message>
        <source>四角形描画</source>
        <translation>Drawing rectangles</translation>
    </message>
    <message>
        <source>円形描画</source>
        <translation>Drawing circles</translation>
    </message>
    <message>
        <source>三角形描画</source>
        <translation>Drawing triangles</translation>
    </message>
    <message>
        <source>テキスト描画</source>
        <translation>Drawing text</translation>
    </message>
    <message>
        <source>スクロール</source>
        <translation>Scrolling</translation>
    </message>
    <message>
        <source>メモリー転送</source>
        <translation>Memory transfer</translation>
    </message>
    <message>
        <source>Memory transfer ability measuring.</source>
        <translation>Memory transfer ability measuring.</translation>
    </message>
    <message>
        <source>ディスク書込み</source>
        <translation>Disk writing</translation>
    </message>
    <message>
        <source>HDD Writing ability measure.</source>
        <translation>HDD Writing ability measure.</translation>
    </message>
    <message>
        <source>ディスク読込み</source>
        <translation>Disk reading</translation>
    </message>
    <message>
        <source>HDD Reading ability measure.</source>
        <translation>HDD Reading ability measure.</translation>
    </message>
    <message>
        <source>Integer operations are being measured on every processor.</source>
        <translation>Integer operations are being measured on every processor.</translation>
    </message>
    <message>
        <source>Floating-point operations are being measured on every processor.</source>
        <translation>Floating-point operations are being measured on every processor.</translation>
    </message>
</context>
<context>
    <name>WorkFiles</name>
    <message>
        <source>前回の計測で残った作業ファイル %1 個（%2 MB）を削除しました。</source>
        <translation>%1 work files (%2 MB) left over from an earlier measurement were removed.</translation>
    </message>
</context>
</TS>
