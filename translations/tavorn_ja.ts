<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>Cli</name>
    <message>
        <source>%1 needs a path</source>
        <translation>%1 にはパスが必要です</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>the %1 test needs a display, and none is reachable</source>
        <translation>%1 テストにはディスプレイが必要ですが、接続できるディスプレイがありません</translation>
    </message>
    <message>
        <source>No test finished.
</source>
        <translation>完了したテストはありません。
</translation>
    </message>
    <message>
        <source>Report appended to %1</source>
        <translation>レポートを %1 に追記しました</translation>
    </message>
    <message>
        <source>Drawing tests skipped: no display.</source>
        <translation>ディスプレイがないため、描画テストを省略しました。</translation>
    </message>
    <message>
        <source>tavorn-lite-cli: cannot write the results to %1: %2
</source>
        <translation>tavorn-lite-cli: 結果を %1 に書き込めません: %2
</translation>
    </message>
    <message>
        <source>unknown test %1 (see --list)</source>
        <translation>不明なテスト %1（--list を参照）</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4</source>
        <translation>%1 には %2 から %3 までの整数を指定してください（%4 は不可）</translation>
    </message>
    <message>
        <source>--last takes a whole number from 1 to %1, not %2</source>
        <translation>--last には 1 から %1 までの整数を指定してください（%2 は不可）</translation>
    </message>
    <message>
        <source>--since takes a date such as 2026-12-01, not %1</source>
        <translation>--since には 2026-12-01 のような日付を指定してください（%1 は不可）</translation>
    </message>
    <message>
        <source>--machine, --since and --last select runs for --history</source>
        <translation>--machine、--since、--last は --history の実行を絞り込むオプションです</translation>
    </message>
    <message>
        <source>%1 every main-window test that can run here
</source>
        <translation>%1 メインウィンドウのテストのうち、この環境で実行できるすべて
</translation>
    </message>
    <message>
        <source>* machine id derived from the run&apos;s facts: recorded before machine ids
</source>
        <translation>* マシン ID は実行時の情報から導いたもの（マシン ID 導入前の記録）
</translation>
    </message>
    <message>
        <source>no run</source>
        <translation>実行なし</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n 回の実行</numerusform>
        </translation>
    </message>
    <message>
        <source>tavorn-lite-cli: the older history was not imported: %1
</source>
        <translation>tavorn-lite-cli: 以前の履歴を取り込めませんでした: %1
</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>%1 が完了しました</translation>
    </message>
    <message>
        <source>Stopped with %1 kept</source>
        <translation>中止しました（%1 を保存）</translation>
    </message>
    <message>
        <source>; results written to %1.</source>
        <translation>。結果は %1 に書き込みました。</translation>
    </message>
    <message>
        <source>--work-dir %1 lies on %2, a memory file system, not a disk: HDD Write and HDD Read would time memory. Pass --allow-memory-fs to run there anyway.</source>
        <translation>--work-dir %1 はディスクではなくメモリー上のファイルシステム %2 にあります。HDD Write と HDD Read はメモリーの速度を測ることになります。それでも実行するには --allow-memory-fs を指定してください。</translation>
    </message>
    <message>
        <source>Work folder %1 lies on %2, a memory file system: HDD Write and HDD Read time memory.</source>
        <translation>作業フォルダー %1 はメモリー上のファイルシステム %2 にあります。HDD Write と HDD Read はメモリーの速度を測ります。</translation>
    </message>
    <message>
        <source>work location %1</source>
        <translation>作業場所 %1</translation>
    </message>
    <message>
        <source>work location %1: %2</source>
        <translation>作業場所 %1: %2</translation>
    </message>
    <message>
        <source>--format takes %1 or %2, not %3</source>
        <translation>--format には %1 または %2 を指定します（%3 は使えません）</translation>
    </message>
    <message>
        <source>--noise takes a percentage from 0 to 50, not %1</source>
        <translation>--noise には 0 から 50 までのパーセントを指定します（%1 は使えません）</translation>
    </message>
    <message>
        <source>--compare takes two run sets: BASELINE CANDIDATE</source>
        <translation>--compare には 2 組の実行を指定します: BASELINE CANDIDATE</translation>
    </message>
    <message>
        <source>--compare and --history do not go together</source>
        <translation>--compare と --history は同時に使えません</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>%1 holds no run</source>
        <translation>%1 には実行が含まれていません</translation>
    </message>
    <message>
        <source>the store holds no run of %1</source>
        <translation>保存先に %1 の実行はありません</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>実行数</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>--tag takes KEY=VALUE, a key of letters, digits, &apos;.&apos;, &apos;_&apos; or &apos;-&apos;, not %1</source>
        <translation>--tag には KEY=VALUE（キーは英字、数字、「.」「_」「-」）を指定します。%1 は使えません</translation>
    </message>
    <message>
        <source>--import, --history and --compare do not go together</source>
        <translation>--import、--history、--compare は同時に使えません</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import には 1 つ以上のファイルが必要です</translation>
    </message>
    <message>
        <source>--import writes a table or json</source>
        <translation>--import の出力は table か json です</translation>
    </message>
    <message>
        <source>--tag labels the runs, or selects them for --history</source>
        <translation>--tag は実行にラベルを付けるか、--history の実行を絞り込むオプションです</translation>
    </message>
    <message>
        <source>--require-store and --no-history do not go together</source>
        <translation>--require-store と --no-history は同時に使えません</translation>
    </message>
    <message>
        <source>%1 added, %2 already stored, %3 refused</source>
        <translation>%1 件を追加、%2 件は保存済み、%3 件を拒否</translation>
    </message>
    <message>
        <source>%1: no run stored: %2</source>
        <translation>%1: 実行は保存されませんでした: %2</translation>
    </message>
    <message>
        <source>%1 is not tag:KEY=VALUE</source>
        <translation>%1 は tag:KEY=VALUE の形ではありません</translation>
    </message>
    <message>
        <source>Set %1: %2
</source>
        <translation>セット %1: %2
</translation>
    </message>
    <message>
        <source>Seconds are the sum of the run&apos;s own tests: compare them only between runs of the same set.
</source>
        <translation>秒数はその実行のテストの合計です。同じセットの実行どうしでだけ比べてください。
</translation>
    </message>
    <message>
        <source>! machine id measured under more than one host name (cloned image?): %1
</source>
        <translation>! 複数のホスト名で計測されたマシン ID（複製されたイメージ？）: %1
</translation>
    </message>
    <message>
        <source>--reference takes machine:ID|HOST|NAME, not %1</source>
        <translation>--reference には machine:ID|HOST|NAME を指定します（%1 は使えません）</translation>
    </message>
    <message>
        <source>--compare writes a table, json or html</source>
        <translation>--compare が書き出すのは table、json か html です</translation>
    </message>
    <message>
        <source>--reference goes with --history --format html</source>
        <translation>--reference は --history --format html と一緒に使います</translation>
    </message>
    <message>
        <source>
Web pages: --format html writes one page that needs nothing else and holds its
runs (it imports as those runs): with --compare the comparison, with --history
the fleet (a row per machine against a reference machine), otherwise the runs&apos;
series.
  --reference machine:ID|HOST|NAME  the fleet page&apos;s reference machine
                   (default: the first the runs name)
</source>
        <translation>
Web ページ: --format html はほかに何も要らず実行結果をそのまま含む 1 枚のページを
書き出します（その実行結果としてインポートできます）。--compare では比較、
--history ではマシンごとに 1 行で基準マシンと比べた一覧、それ以外は実行の系列です。
  --reference machine:ID|HOST|NAME  一覧ページの基準マシン
                   （既定: 実行結果が最初に挙げるマシン）
</translation>
    </message>
    <message>
        <source>tavorn-lite-cli: no machine %1 among the selected runs
</source>
        <translation>tavorn-lite-cli: 選ばれた実行にマシン %1 はありません
</translation>
    </message>
    <message numerus="yes">
        <source>tavorn-lite-cli: %n stored run(s) could not be read (made by a newer version: update TAVORN Lite)
</source>
        <translation>
            <numerusform>tavorn-lite-cli: 保存された実行のうち %n 件を読めませんでした（新しい版で作られたものです: TAVORN Lite を更新してください）
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: run %2 refused: %3</source>
        <translation>%1: 実行 %2 は拒否されました: %3</translation>
    </message>
    <message>
        <source>%1: no more runs stored: %2</source>
        <translation>%1: これ以上の実行は保存されませんでした: %2</translation>
    </message>
    <message>
        <source>--max-busy takes a number of CPUs such as 0.25, not %1</source>
        <translation>--max-busy には 0.25 のような CPU の数を指定します（%1 ではなく）</translation>
    </message>
    <message>
        <source>--fail-if-slower goes with --compare</source>
        <translation>--fail-if-slower は --compare と一緒に使います</translation>
    </message>
    <message>
        <source>--noise, --max-busy and --include-busy go with --compare or --history --format html</source>
        <translation>--noise、--max-busy、--include-busy は --compare または --history --format html と一緒に使います</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> ほか %1 件</translation>
    </message>
    <message>
        <source>%1 against %2
</source>
        <translation>%1 対 %2
</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ばらつき</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n run(s) given more than once, counted once: %2</source>
        <translation>
            <numerusform>%1: %n 件の実行が重複していたので 1 回として数えました: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) in both sets: %1</source>
        <translation>
            <numerusform>両方の組にある実行 %n 件: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>  scaling</source>
        <translation>  スケーリング</translation>
    </message>
    <message>
        <source>--color takes auto, always or never, not %1</source>
        <translation>--color には auto、always、never のいずれかを指定します（%1 は指定できません）</translation>
    </message>
    <message>
        <source>
  --tests LIST     tests to run, comma-separated (see --list);
                   default: every test that can run here
  --repeat N       run the tests N times; give median, minimum, maximum, spread
                   and outliers
  --warmup N       run the tests N times first without recording those runs
  --threads N      copies the all-core tests run (default: one per processor
                   this process may use)
  --work-dir DIR   folder for the work files (default: the stored work drive,
                   which is the home folder until the settings change it);
                   refused on a memory file system (tmpfs, ramfs)
  --allow-memory-fs  run in a --work-dir on a memory file system anyway
  --format FORMAT  table (default), json (the history&apos;s objects), csv or html
  --output FILE    write the results to FILE (replaced once they are complete)
                   instead of standard output
  --report         append each complete run&apos;s report block to the report file
                   (beside the program when it may write there, otherwise
                   ~/.local/share/TAVORN/tavorn-lite.txt)
  --no-history     do not add the runs to the results history
  --quiet          print nothing but the results and errors
  --store URL      the results store: a SQLite file or
                   postgresql://user@host:port/dbname?sslmode=...; passwords
                   come from ~/.pgpass or PGPASSWORD. Without it: TAVORN_STORE,
                   then Results/Store in ~/.config/Zuli/TAVORN.conf, then in
                   /etc/xdg/Zuli/TAVORN.conf, then the local store
  --require-store  exit with 3 when a run could not be added to the chosen
                   store (a server&apos;s runs are kept pending all the same)
  --tag KEY=VALUE  label the runs (repeatable); with --history, only the runs
                   with every label given
  --history        print the stored runs instead of running tests, oldest first
                   (sends pending runs first)
  --machine ID|NAME  only the runs of the machine with this id (or its start),
                   host or PC name
  --since DATE     only the runs from this date (2026-12-01) or moment
                   (2026-12-01T08:30:00Z) on
  --last N         only the newest N runs
  --compare BASELINE CANDIDATE  compare two sets of runs test by test instead
                   of running tests: each a file of runs (JSON, CSV or JSON
                   lines), machine:ID|HOST|NAME, a machine&apos;s stored runs, or
                   tag:KEY=VALUE, the stored runs with that label (both with
                   --since, --last); a verdict per test from the medians&apos; 95 %
                   bootstrap interval over sessions and their runs needs 5 runs
                   of each: faster or slower when the whole interval lies beyond
                   the threshold, within noise when it lies within it, else
                   inconclusive
  --noise PCT      differences within PCT % are noise (default 2; also for the
                   fleet page)
  --max-busy CPU   leave a test&apos;s run out of the verdicts when other programs
                   used more than CPU processors during it (default 0.25), or
                   its load average at the start exceeded the processor count
  --include-busy   keep such busy runs in the verdicts
  --fail-if-slower  exit with 4 when a test of the candidate is slower
  --color WHEN     colour the verdicts of --compare&apos;s table: auto (on a
                   terminal, unless NO_COLOR is set), always or never
  --import FILE... store the runs of the files (JSON, CSV or JSON lines) in the
                   chosen store, one transaction per file, and say how many
                   were added, already stored or refused
  --list           list the tests and their names for --tests
  -h, --help       print this help
  -V, --version    print the program&apos;s version

The first SIGINT, SIGTERM or SIGHUP lets the test in progress finish and starts
no further test; a second one stops at once. Either way the finished tests are
printed and added to the history.

Exit codes: 0 every selected test ran; 1 a test, the disk check or the results
output failed (with --compare: a file could not be read; with --import: a
file could not be read or stored); 2 usage error; 3 --require-store and the
chosen store did not take a run; 4 --fail-if-slower and a test is slower;
128+N stopped by signal N (130 SIGINT, 143 SIGTERM, 129 SIGHUP).
</source>
        <translation>
  --tests LIST     実行するテスト（カンマ区切り、--list を参照）
                   既定: この環境で実行できるすべてのテスト
  --repeat N       テストを N 回実行し、中央値・最小・最大・ばらつき・外れ値を表示
  --warmup N       記録しない予備実行を先に N 回行う
  --threads N      全コアテストで動かすコピー数（既定: このプロセスが使える
                   プロセッサごとに 1 つ）
  --work-dir DIR   作業ファイルを置くフォルダー（既定: 保存された作業ドライブ。
                   設定を変えるまではホームフォルダー）。
                   メモリー上のファイルシステム（tmpfs、ramfs）は拒否
  --allow-memory-fs  メモリー上のファイルシステムにある --work-dir でも実行する
  --format FORMAT  table（既定）、json（履歴のオブジェクト）、csv、html のいずれか
  --output FILE    結果を標準出力ではなく FILE に書き込む（すべて揃ってから置き換え）
  --report         完了した実行ごとにレポートファイルへレポートを追記する
                   （プログラムの隣に書き込めればそこ、書き込めなければ
                   ~/.local/share/TAVORN/tavorn-lite.txt）
  --no-history     実行結果を結果履歴に追加しない
  --quiet          結果とエラー以外は何も表示しない
  --store URL      結果の保存先: SQLite ファイル、または
                   postgresql://user@host:port/dbname?sslmode=...。パスワードは
                   ~/.pgpass か PGPASSWORD から。省略時は TAVORN_STORE、次に
                   ~/.config/Zuli/TAVORN.conf の Results/Store、次に
                   /etc/xdg/Zuli/TAVORN.conf の同じ値、なければこのマシンの保存先
  --require-store  選ばれた保存先に実行を追加できなかったとき終了コード 3 で
                   終わる（サーバー宛ての実行はそれでも保留として残る）
  --tag KEY=VALUE  実行にラベルを付ける（繰り返し可）。--history では指定した
                   すべてのラベルを持つ実行だけ
  --history        テストを実行せず、保存された実行を古い順に表示する
                   （未送信の実行を先に送る）
  --machine ID|NAME  この ID（またはその先頭部分）、ホスト名、PC 名のマシンの実行だけ
  --since DATE     この日付（2026-12-01）または時刻（2026-12-01T08:30:00Z）以降の
                   実行だけ
  --last N         最新の N 件の実行だけ
  --compare BASELINE CANDIDATE  テストを実行せず、2 組の実行をテストごとに比べる:
                   それぞれ実行のファイル（JSON、CSV、JSON Lines）、
                   machine:ID|HOST|NAME（保存されたマシンの実行）、または
                   tag:KEY=VALUE（そのラベルを持つ保存された実行。どちらも
                   --since、--last 可）。
                   中央値の 95 % ブートストラップ区間（回とその中の実行を
                   抽出）による判定には各 5 回の実行が必要: 区間全体がしきい値の
                   外なら速い・遅い、内なら誤差の範囲内、それ以外は判定できない
  --noise PCT      PCT % 以内の差を誤差とみなす（既定 2。フリートのページにも）
  --max-busy CPU   他のプログラムが CPU 個分を超えて使っていた、または開始時の
                   負荷がプロセッサー数を超えていた実行を判定から除く（既定 0.25）
  --include-busy   そうした実行も判定に含める
  --fail-if-slower  候補のテストが遅ければ終了コード 4 で終わる
  --color WHEN     --compare の表の判定を色分けします: auto（端末で、NO_COLOR が
                   設定されていないとき）、always、never
  --import FILE... ファイル（JSON、CSV、JSON Lines）の実行を選ばれた保存先に
                   ファイルごとに 1 つのトランザクションで入れ、追加した数、
                   保存済みだった数、拒否した数を示す
  --list           テストと --tests で使う名前の一覧を表示する
  -h, --help       このヘルプを表示する
  -V, --version    プログラムのバージョンを表示する

最初の SIGINT、SIGTERM、SIGHUP では実行中のテストを最後まで行い、次のテストは
始めません。2 回目のシグナルで直ちに止まります。どちらの場合も、終わったテストは
表示され、履歴に追加されます。

終了コード: 0 選んだテストがすべて実行された、1 テスト・ディスク確認・結果の出力の
いずれかが失敗した（--compare ではファイルを読めなかった、--import ではファイルを
読めなかったか保存できなかった）、2 使い方の誤り、3 --require-store で選ばれた
保存先が実行を受け取らなかった、4 --fail-if-slower でテストが遅かった、
128+N シグナル N で停止（130 SIGINT、143 SIGTERM、129 SIGHUP）。
</translation>
    </message>
    <message>
        <source>Try &apos;tavorn-lite-cli --help&apos;.
</source>
        <translation>&apos;tavorn-lite-cli --help&apos; で使い方を表示します。
</translation>
    </message>
    <message>
        <source>tavorn-lite-cli: the store holds no run of machine %1
</source>
        <translation>tavorn-lite-cli: 保存先にマシン %1 の実行はありません
</translation>
    </message>
    <message>
        <source>run %1/%2 · %3</source>
        <translation>%1/%2 回目 · %3</translation>
    </message>
</context>
<context>
    <name>ComparisonCharts</name>
    <message>
        <source>Not in the reference run</source>
        <translation>基準の実行にはなし</translation>
    </message>
    <message>
        <source>Select two or more runs to compare them.</source>
        <translation>比較するには実行を 2 つ以上選んでください。</translation>
    </message>
    <message>
        <source>Precise seconds (shorter is faster):</source>
        <translation>精密な秒数（短いほど高速）:</translation>
    </message>
    <message>
        <source>Rate in % of the reference run&apos;s rate:</source>
        <translation>基準の実行の速度に対する速度（%）:</translation>
    </message>
    <message>
        <source>scaling %1× (efficiency %2 %)</source>
        <translation>スケーリング %1×（効率 %2 %）</translation>
    </message>
    <message>
        <source>too short to time (0.0 s), no rate: %1</source>
        <translation>短すぎて計時できず（0.0 秒）、速度なし: %1</translation>
    </message>
</context>
<context>
    <name>DiskCheck</name>
    <message>
        <source>HDD情報が取得できません。計測を中止します。</source>
        <translation>HDD情報が取得できません。計測を中止します。</translation>
    </message>
    <message>
        <source>別の計測がこの作業場所を使用しています。計測を中止します。</source>
        <translation>別の計測がこの作業場所を使用しています。計測を中止します。</translation>
    </message>
    <message>
        <source>HDDの空き領域が不足しています。計測を中止します。</source>
        <translation>HDDの空き領域が不足しています。計測を中止します。</translation>
    </message>
</context>
<context>
    <name>DiskFigure</name>
    <message>
        <source>compressed by the file system: not a disk figure</source>
        <translation>ファイルシステムが圧縮: ディスクの値ではありません</translation>
    </message>
</context>
<context>
    <name>FirstWarnings</name>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>ほか %n 件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryAppend</name>
    <message>
        <source>The results could not be added to the history %1:
%2</source>
        <translation>結果を履歴 %1 に追加できませんでした:
%2</translation>
    </message>
</context>
<context>
    <name>ImportCounts</name>
    <message numerus="yes">
        <source>%n run(s) added</source>
        <translation>
            <numerusform>%n 件を追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already stored</source>
        <translation>
            <numerusform>%n 件は保存済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already stored (different content kept)</source>
        <translation>
            <numerusform>%n 件は内容の異なるものが保存済み（保存済みのほうを残しました）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no run.</source>
        <translation>%1 には実行がありません。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n refused</source>
        <translation>
            <numerusform>%n 件は拒否</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Stopping after the runs in hand...</source>
        <translation>取り込み中の実行を終えてから止めます...</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>%1 を読めませんでした:
%2</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 を取り込んでいます...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The runs could not be added to the history:
%1</source>
        <translation>実行を履歴に追加できませんでした:
%1</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>取り込みをキャンセルしました。</translation>
    </message>
</context>
<context>
    <name>MachinesCommand</name>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>PC Name</source>
        <translation>PC 名</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサー</translation>
    </message>
    <message>
        <source>Processors</source>
        <translation>プロセッサー数</translation>
    </message>
    <message>
        <source>Memory (MB)</source>
        <translation>メモリー（MB）</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>実行数</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>最終実行</translation>
    </message>
    <message>
        <source>Machine id</source>
        <translation>マシン ID</translation>
    </message>
    <message>
        <source> (derived from the facts)</source>
        <translation>（実行時の情報から導出）</translation>
    </message>
    <message>
        <source>TAVORN Lite Machines</source>
        <translation>TAVORN Lite マシン</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>絞り込み(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Compare Selected</source>
        <translation>選択したマシンを比較(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Machines...</source>
        <translation>マシン(&amp;M)...</translation>
    </message>
    <message>
        <source>%1 median (%2)</source>
        <translation>%1 中央値 (%2)</translation>
    </message>
    <message>
        <source>%1 (cloned image?)</source>
        <translation>%1（複製されたイメージ？）</translation>
    </message>
    <message>
        <source> (from the host name)</source>
        <translation>（ホスト名から）</translation>
    </message>
    <message>
        <source>Reading the machines of %1...</source>
        <translation>%1 のマシンを読み込んでいます...</translation>
    </message>
    <message numerus="yes">
        <source>%n machine(s)</source>
        <translation>
            <numerusform>%n 台のマシン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n id(s) with more than one host name: a copied system image?</source>
        <translation>
            <numerusform>複数のホスト名を持つ ID が %n 個: システムイメージの複製？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is another user&apos;s symbolic link in a folder that is not yours; it was neither followed nor replaced</source>
        <translation>他のユーザーのシンボリックリンクで、フォルダーもあなたのものではありません。リンクはたどらず、置き換えもしませんでした</translation>
    </message>
    <message>
        <source>no program read from it in %1 s</source>
        <translation>%1 秒待っても読み出すプログラムがありません</translation>
    </message>
</context>
<context>
    <name>PendingFile</name>
    <message>
        <source>%1 could not be moved aside: %2</source>
        <translation>%1 を退避できませんでした: %2</translation>
    </message>
    <message>
        <source>The pending runs&apos; file %1 was damaged (%2); it was moved aside to %3 and a new one started. The runs in it were not sent.</source>
        <translation>送信待ちの実行のファイル %1 が壊れていました（%2）。%3 に退避し、新しいファイルを始めました。その中の実行は送信されていません。</translation>
    </message>
</context>
<context>
    <name>QtAboutBox</name>
    <message>
        <source>Time Trial Bench Mark</source>
        <translation>Time Trial Bench Mark</translation>
    </message>
    <message>
        <source>Bench tools for personal computers</source>
        <translation>パソコン用ベンチマークツール</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>MIT ライセンスのフリーソフトウェア</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>%1のﾊﾞｰｼﾞｮﾝ情報</translation>
    </message>
    <message>
        <source>Total memory (MemTotal): %L1 kB</source>
        <translation>総メモリー（MemTotal）: %L1 kB</translation>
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
        <translation>経過秒数</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>計測開始</source>
        <translation>計測開始</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>計測結果保存</source>
        <translation>計測結果保存</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>計測中止</source>
        <translation>計測中止</translation>
    </message>
    <message>
        <source>図形描画中</source>
        <translation>図形描画中</translation>
    </message>
    <message>
        <source>スクロール計測中</source>
        <translation>スクロール計測中</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Setting</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>計測環境設定</source>
        <translation>計測環境設定</translation>
    </message>
    <message>
        <source>全項目チェック</source>
        <translation>全項目チェック</translation>
    </message>
    <message>
        <source>全項目チェックを外す</source>
        <translation>全項目チェックを外す</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>結果(&amp;R)</translation>
    </message>
    <message>
        <source>？</source>
        <translation>？</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Environment</source>
        <translation>&amp;Environment</translation>
    </message>
    <message>
        <source>ALL &amp;Check</source>
        <translation>ALL &amp;Check</translation>
    </message>
    <message>
        <source>ALL C&amp;lear</source>
        <translation>ALL C&amp;lear</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Compare Runs</source>
        <translation>実行の比較(&amp;C)</translation>
    </message>
    <message>
        <source>Run &amp;All-Core Tests</source>
        <translation>全コアテストを実行(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation>&amp;Version</translation>
    </message>
</context>
<context>
    <name>QtResultsWindow</name>
    <message>
        <source>(no name)</source>
        <translation>（名前なし）</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n 件の実行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved runs</source>
        <translation>保存された実行</translation>
    </message>
    <message>
        <source>Comparison charts</source>
        <translation>比較グラフ</translation>
    </message>
    <message>
        <source>Series charts</source>
        <translation>シリーズのグラフ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Rate relative to the reference run (%)</source>
        <translation>基準の実行に対する速度（%）</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message numerus="yes">
        <source>Runs, series beyond %n runs</source>
        <translation>
            <numerusform>実行ごと（%n 件を超えるとシリーズ）</numerusform>
        </translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>実行ごと</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Delete %1 from the history?

%2</source>
        <translation>%1 を履歴から削除しますか?

%2</translation>
    </message>
    <message>
        <source>The runs could not be deleted:
%1</source>
        <translation>実行を削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>%1 could not be written:
%2</source>
        <translation>%1 に書き込めませんでした:
%2</translation>
    </message>
    <message>
        <source>Export Runs</source>
        <translation>実行の書き出し</translation>
    </message>
    <message>
        <source>Import Runs</source>
        <translation>実行の取り込み</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>グラフの保存</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像（*.png）</translation>
    </message>
    <message>
        <source>adapter unknown</source>
        <translation>アダプター不明</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 MHz, L1 %3/%4 KB, L2 %5 KB, %n processor(s)
%6
Memory %7 MB (free %8 MB)
Display %9 (%10x%11, %12-bit)
Work location %13 %14 (%15), free %16 MB of %17 MB
%18%19</source>
        <translation>
            <numerusform>%1、%2 MHz、L1 %3/%4 KB、L2 %5 KB、プロセッサー %n 個
%6
メモリー %7 MB（空き %8 MB）
ディスプレイ %9（%10x%11、%12 ビット）
作業場所 %13 %14（%15）、空き %16 MB / %17 MB
%18%19</numerusform>
        </translation>
    </message>
    <message>
        <source>Your name: %1, </source>
        <translation>ユーザー名: %1、</translation>
    </message>
    <message>
        <source>complete run</source>
        <translation>完了した実行</translation>
    </message>
    <message>
        <source>stopped run</source>
        <translation>中止した実行</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>PC Name</source>
        <translation>PC 名</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサー</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source> (stopped)</source>
        <translation>（中止）</translation>
    </message>
    <message>
        <source>Shown in the chart when selected</source>
        <translation>選択するとグラフに表示</translation>
    </message>
    <message>
        <source>TAVORN Lite Results</source>
        <translation>TAVORN Lite 結果</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>削除(&amp;D)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>書き出し(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>グラフを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>取り込み(&amp;I)...</translation>
    </message>
    <message>
        <source>Compare &amp;by:</source>
        <translation>比較の基準(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>基準(&amp;R):</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>表示(&amp;H):</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Reading the store</source>
        <translation>保存先を読み込み中</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Charts compare at most %1 runs: select fewer to compare them.</source>
        <translation>グラフで比べられるのは %1 件までです。比べるには選択を減らしてください。</translation>
    </message>
    <message numerus="yes">
        <source> · %n run(s)</source>
        <translation>
            <numerusform> · %n 件の実行</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>再読み込み(&amp;F)</translation>
    </message>
    <message>
        <source>Reads the store again (F5)</source>
        <translation>保存先をもう一度読み込みます（F5）</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>グループ(&amp;G):</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>マシン</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>タグ %1</translation>
    </message>
    <message>
        <source>too short to time</source>
        <translation>短すぎて計時できません</translation>
    </message>
    <message>
        <source>efficiency</source>
        <translation>効率</translation>
    </message>
    <message>
        <source>scaling</source>
        <translation>スケーリング</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) exported to %1</source>
        <translation>
            <numerusform>%n 件の実行を %1 に書き出しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>グラフを %1 に保存しました</translation>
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
        <translation>※パス形式で指定</translation>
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
        <source>PC Name</source>
        <translation>PC 名</translation>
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
        <source>&amp;Folder...</source>
        <translation>フォルダー(&amp;F)...</translation>
    </message>
    <message>
        <source>Work Folder</source>
        <translation>作業フォルダー</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>%1 holds the control character U+%2</source>
        <translation>%1 に制御文字 U+%2 が含まれています</translation>
    </message>
    <message>
        <source>run %1 of %2</source>
        <translation>%2 の実行 %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>The results were added to the report file
%1

No program was found to open it.</source>
        <translation>結果をレポートファイルに追加しました。
%1

このファイルを開くプログラムが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>%1 is a symbolic link; the report is not written through it</source>
        <translation>%1 はシンボリックリンクです。レポートはリンク先に書きません</translation>
    </message>
</context>
<context>
    <name>ResultFormat</name>
    <message>
        <source>Web page (HTML)</source>
        <translation>Web ページ (HTML)</translation>
    </message>
</context>
<context>
    <name>ResultsHistory</name>
    <message>
        <source>%1: line %2 is not a readable run and was skipped.</source>
        <translation>%1: %2 行目は読み取れる実行ではないため、飛ばしました。</translation>
    </message>
</context>
<context>
    <name>RunSequence</name>
    <message>
        <source>Data semi-Bicchu for measuring.</source>
        <translation>Data semi-Bicchu for measuring.</translation>
    </message>
    <message>
        <source>計測指示がありません。計測を中止します。</source>
        <translation>計測指示がありません。計測を中止します。</translation>
    </message>
    <message>
        <source>Measuring completion.</source>
        <translation>Measuring completion.</translation>
    </message>
    <message>
        <source>Measuring completion.</source>
        <comment>the run was stopped</comment>
        <translation>Measuring completion.</translation>
    </message>
    <message>
        <source>計測が終了しました。Reportボタンで結果が保存されます。</source>
        <translation>計測が終了しました。Reportボタンで結果が保存されます。</translation>
    </message>
    <message>
        <source>計測を中止しました。</source>
        <translation>計測を中止しました。</translation>
    </message>
</context>
<context>
    <name>RunSeries</name>
    <message>
        <source> (cloned image?)</source>
        <translation>（複製されたイメージ？）</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>（名前なし）</translation>
    </message>
    <message>
        <source>(no %1 tag)</source>
        <translation>（%1 タグなし）</translation>
    </message>
    <message>
        <source>other programs busy</source>
        <translation>他のプログラムが動作中</translation>
    </message>
    <message>
        <source>frequency governor not &quot;performance&quot;</source>
        <translation>周波数ガバナーが &quot;performance&quot; ではない</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>throttled for heat</source>
        <translation>熱による減速</translation>
    </message>
    <message>
        <source>swapping</source>
        <translation>スワップ発生</translation>
    </message>
    <message>
        <source>high load at the start</source>
        <translation>開始時の高負荷</translation>
    </message>
    <message>
        <source>compressed disk files</source>
        <translation>ディスクのファイルが圧縮</translation>
    </message>
    <message>
        <source>memory file system</source>
        <translation>メモリー上のファイルシステム</translation>
    </message>
    <message>
        <source>virtual machine</source>
        <translation>仮想マシン</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n run(s): %2</source>
        <translation>
            <numerusform>%n 件中 %1 件: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunWarnings</name>
    <message>
        <source>other programs used more than a tenth of a CPU during: %1</source>
        <translation>次のテスト中に他のプログラムが CPU の 1/10 を超えて使用しました: %1</translation>
    </message>
    <message>
        <source>CPU frequency governor is not &quot;performance&quot;: %1</source>
        <translation>CPU 周波数ガバナーが &quot;performance&quot; ではありません: %1</translation>
    </message>
    <message>
        <source>CPU frequency governor is &quot;powersave&quot;, the normal setting of the %1 driver</source>
        <translation>CPU 周波数ガバナーは &quot;powersave&quot; です（%1 ドライバーの標準設定）</translation>
    </message>
    <message>
        <source>running on battery</source>
        <translation>バッテリーで動作しています</translation>
    </message>
    <message numerus="yes">
        <source>the processor was throttled for heat %n times during the run</source>
        <translation>
            <numerusform>実行中にプロセッサーが熱のため %n 回減速しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages were swapped in or out during the run</source>
        <translation>
            <numerusform>実行中に %n ページがスワップされました</numerusform>
        </translation>
    </message>
    <message>
        <source>high load at the start: %1</source>
        <translation>開始時の負荷が高い状態でした: %1</translation>
    </message>
    <message>
        <source>HDD Write and HDD Read: %1</source>
        <translation>HDD Write と HDD Read: %1</translation>
    </message>
    <message>
        <source>the work location is a memory file system (%1): the disk figures are memory figures</source>
        <translation>作業場所はメモリー上のファイルシステム（%1）です。ディスクの値はメモリーの値です</translation>
    </message>
    <message>
        <source>running in a virtual machine (%1)</source>
        <translation>仮想マシン（%1）で動作しています</translation>
    </message>
    <message>
        <source>running in a virtual machine</source>
        <translation>仮想マシンで動作しています</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>注意: %1</translation>
    </message>
</context>
<context>
    <name>RunsImport</name>
    <message>
        <source>Row %1 is not a readable run and was skipped.</source>
        <translation>%1 行目は読み取れる実行ではないため、飛ばしました。</translation>
    </message>
    <message>
        <source>The file&apos;s results format %1 is not one this program reads.</source>
        <translation>このファイルの結果形式 %1 は、このプログラムでは読めません。</translation>
    </message>
    <message>
        <source>Entry %1 is not a readable run and was skipped.</source>
        <translation>%1 番目の項目は読み取れる実行ではないため、飛ばしました。</translation>
    </message>
    <message>
        <source>%1 has %2 s, %3 tenths and rate %4</source>
        <translation>%1 は %2 秒、%3（0.1 秒単位）、速度 %4</translation>
    </message>
    <message>
        <source>its clock is not a number</source>
        <translation>クロックが数値ではありません</translation>
    </message>
    <message>
        <source>Run %1 of %2 (%3): %4, out of range; it was skipped.</source>
        <translation>実行 %1（%2、%3）: %4 は範囲外のため、飛ばしました。</translation>
    </message>
    <message>
        <source>Line %1 is not a readable run and was skipped.</source>
        <translation>%1 行目は読み取れる実行ではないため、飛ばしました。</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (UTF-16 and UTF-32 are read when they begin with a byte-order mark).</source>
        <translation>ファイルは UTF-8 のテキストではありません（UTF-16 と UTF-32 はバイト順マークで始まるときに読めます）。</translation>
    </message>
    <message>
        <source>The web page holds no runs of this program.</source>
        <translation>この Web ページにはこのプログラムの実行結果がありません。</translation>
    </message>
    <message>
        <source>it is neither an array nor an object</source>
        <translation>配列でもオブジェクトでもありません</translation>
    </message>
    <message>
        <source>there is text after the document</source>
        <translation>文書の後ろに余分な文字があります</translation>
    </message>
    <message>
        <source>a member has no name</source>
        <translation>名前のないメンバーがあります</translation>
    </message>
    <message>
        <source>it ends early</source>
        <translation>途中で終わっています</translation>
    </message>
    <message>
        <source>a value is missing</source>
        <translation>値が欠けています</translation>
    </message>
    <message>
        <source>its brackets do not pair</source>
        <translation>括弧の対応が取れていません</translation>
    </message>
    <message>
        <source>a string holds a control character</source>
        <translation>文字列に制御文字が含まれています</translation>
    </message>
    <message>
        <source>a comma, colon or bracket is missing</source>
        <translation>カンマ、コロン、括弧のいずれかが欠けています</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%2 バイト目で%1</translation>
    </message>
    <message>
        <source>%1 has %2 s and rate %3, but %2 s give rate %4</source>
        <translation>%1 は %2 秒で速度 %3（%2 秒なら速度 %4）</translation>
    </message>
    <message>
        <source>%1 has %2 s but rate 0</source>
        <translation>%1 は %2 秒で速度 0</translation>
    </message>
    <message>
        <source>The web page is cut at byte %1; no run was read.</source>
        <translation>Web ページは %1 バイト目で途切れています。実行結果は読み込みませんでした。</translation>
    </message>
    <message>
        <source>The file ends early, at byte %1: the run at its end was not read.</source>
        <translation>ファイルは %1 バイト目で途中で終わっています: 最後の実行結果は読み込みませんでした。</translation>
    </message>
    <message>
        <source>The file is not a whole JSON document: %1; the runs before it were read, the rest was not.</source>
        <translation>ファイルは完全な JSON 文書ではありません: %1。それより前の実行結果は読み込み、残りは読み込みませんでした。</translation>
    </message>
    <message>
        <source>The file is not a whole JSON document: %1; no run was read.</source>
        <translation>ファイルは完全な JSON 文書ではありません: %1。実行結果は読み込みませんでした。</translation>
    </message>
    <message>
        <source>The reading stopped at byte %1: a line or entry there goes on for more than %2 MB, which no run does; the rest of the file was not read.</source>
        <translation>%1 バイト目で読み込みを止めました: そこにある行または項目が %2 MB を超えて続いており、実行の記録ではありません。ファイルの残りは読み込みませんでした。</translation>
    </message>
    <message>
        <source>The file is not readable text in its encoding after byte %1; the rest of the file was not read.</source>
        <translation>ファイルは %1 バイト目より後がその符号化方式で読めるテキストではありません。ファイルの残りは読み込みませんでした。</translation>
    </message>
</context>
<context>
    <name>RunsSetAside</name>
    <message>
        <source>The store refused %1 (%2); it was set aside in %3.</source>
        <translation>保存先が %1 を拒否しました（%2）。%3 に取り分けました。</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>ヘルプファイル %1 が見つかりません。</source>
        <translation>ヘルプファイル %1 が見つかりません。</translation>
    </message>
    <message>
        <source>ヘルプファイル %1 を開けませんでした。</source>
        <translation>ヘルプファイル %1 を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>SendingStore</name>
    <message numerus="yes">
        <source>%1
%n run(s) kept in %2 and sent with the next run.</source>
        <translation>
            <numerusform>%1
%n 件の実行を %2 に保管し、次の実行のときに送ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
%n run(s) pending in %2.</source>
        <translation>
            <numerusform>%1
%n 件の実行が %2 で送信を待っています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesCharts</name>
    <message numerus="yes">
        <source> (%n run(s))</source>
        <translation>
            <numerusform>（%n 回）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n stopped left out</source>
        <translation>
            <numerusform>、中止した %n 回を除外</numerusform>
        </translation>
    </message>
    <message>
        <source>Precise seconds per series (box: quartiles, whiskers: minimum–maximum):</source>
        <translation>シリーズごとの精密な秒数（箱: 四分位、ひげ: 最小〜最大）:</translation>
    </message>
    <message>
        <source>Rate in % of the reference series&apos; median (box: quartiles, whiskers: minimum–maximum):</source>
        <translation>基準のシリーズの中央値に対する速度（%）（箱: 四分位、ひげ: 最小〜最大）:</translation>
    </message>
    <message>
        <source>%1
median %2
quartiles %3 to %4
n = %5</source>
        <translation>%1
中央値 %2
四分位 %3 ～ %4
n = %5</translation>
    </message>
    <message numerus="yes">
        <source>%n too short to time, left out</source>
        <translation>
            <numerusform>%n 件は短すぎて計時できず除外</numerusform>
        </translation>
    </message>
    <message>
        <source>too short to time (0.0 s), left out of the rates: %1</source>
        <translation>短すぎて計時できず（0.0 秒）速度から除外: %1</translation>
    </message>
    <message>
        <source>scaling %1× (efficiency %2 %), runs from %3× to %4×</source>
        <translation>スケーリング %1×（効率 %2 %）、実行ごとに %3× から %4×</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n run(s)</source>
        <translation>
            <numerusform>%1 %n 件中 %2 件</numerusform>
        </translation>
    </message>
    <message>
        <source>run-to-run noise (robust CV): %1</source>
        <translation>実行ごとのばらつき（ロバスト変動係数）: %1</translation>
    </message>
    <message>
        <source>scaling: %1</source>
        <translation>スケーリング: %1</translation>
    </message>
    <message>
        <source>noise threshold ±%1 %</source>
        <translation>誤差のしきい値 ±%1 %</translation>
    </message>
</context>
<context>
    <name>SetAsideFile</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialogLogic</name>
    <message>
        <source>HDD以外のデバイスが指定されました</source>
        <translation>HDD以外のデバイスが指定されました</translation>
    </message>
    <message>
        <source>%1 lies on %2, a memory file system, not a disk: HDD Write and HDD Read would time memory.</source>
        <translation>%1 はディスクではなく、メモリー上のファイルシステム %2 にあります。HDD Write と HDD Read はメモリーの速度を測ることになります。</translation>
    </message>
</context>
<context>
    <name>SqlRunStore</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is missing: install the package libqt6sql6-psql</source>
        <translation>Qt の PostgreSQL ドライバーがありません: パッケージ libqt6sql6-psql をインストールしてください</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing: install the package libqt6sql6-sqlite</source>
        <translation>Qt の SQLite ドライバーがありません: パッケージ libqt6sql6-sqlite をインストールしてください</translation>
    </message>
    <message>
        <source>the store&apos;s tables are missing or older than this version of TAVORN Lite, and this user may not change them: its owner lists the store once first (%1)</source>
        <translation>保存先の表がないか、この版の TAVORN Lite より古く、この利用者には変更できません: 先に所有者が一度保存先を一覧表示してください（%1）</translation>
    </message>
    <message>
        <source>the store (schema %1) was made by a newer version of TAVORN Lite: update this machine</source>
        <translation>この保存先（スキーマ %1）は新しい版の TAVORN Lite で作られました: このマシンを更新してください</translation>
    </message>
    <message>
        <source>the store is busy: another program has held it for writing for %1 s, and nothing more was stored; try again once it is done</source>
        <translation>保存先は使用中です: 別のプログラムが %1 秒間書き込みのために保持していたため、これ以上は保存されませんでした。そのプログラムが終わってからやり直してください</translation>
    </message>
    <message>
        <source>%1 is a planted link: this program never makes one beside its store, and does not open the store through it; remove it</source>
        <translation>%1 は仕掛けられたリンクです: このプログラムは保存先の隣にリンクを作ることはなく、リンク越しに保存先を開きません。削除してください</translation>
    </message>
</context>
<context>
    <name>StoreAddress</name>
    <message>
        <source>%1 is not a postgresql:// URL with a host</source>
        <translation>%1 はホストを含む postgresql:// の URL ではありません</translation>
    </message>
    <message>
        <source>the store&apos;s URL must not hold a password: put it in ~/.pgpass or PGPASSWORD</source>
        <translation>保存先の URL にパスワードを含めることはできません。~/.pgpass か PGPASSWORD に設定してください</translation>
    </message>
    <message>
        <source>%1 names no database</source>
        <translation>%1 にはデータベース名がありません</translation>
    </message>
    <message>
        <source>the store needs a file or a postgresql:// URL</source>
        <translation>保存先にはファイルか postgresql:// の URL が必要です</translation>
    </message>
    <message>
        <source>the store&apos;s URL cannot set %1; it may set %2</source>
        <translation>保存先の URL では %1 を設定できません。設定できるのは %2 です</translation>
    </message>
    <message>
        <source>the store&apos;s URL may set only %1</source>
        <translation>保存先の URL で設定できるのは %1 だけです</translation>
    </message>
    <message>
        <source>the store&apos;s URL sets %1 twice</source>
        <translation>保存先の URL が %1 を 2 回設定しています</translation>
    </message>
    <message>
        <source>sslmode takes %1</source>
        <translation>sslmode には %1 のいずれかを指定します</translation>
    </message>
    <message>
        <source>the value of %1 in the store&apos;s URL holds a character it may not hold</source>
        <translation>保存先の URL の %1 の値に使えない文字が含まれています</translation>
    </message>
    <message>
        <source>%1 holds a # part, which a store&apos;s URL has none of</source>
        <translation>%1 に # 以降の部分がありますが、保存先の URL には使えません</translation>
    </message>
    <message>
        <source>the host in %1 may hold only letters, digits, dots and hyphens</source>
        <translation>%1 のホストに使えるのは英字、数字、ドット、ハイフンだけです</translation>
    </message>
    <message>
        <source>the user in %1 may hold only letters, digits and . _ -</source>
        <translation>%1 のユーザーに使えるのは英字、数字と . _ - だけです</translation>
    </message>
    <message>
        <source>the database in %1 may hold only letters, digits and . _ -</source>
        <translation>%1 のデータベースに使えるのは英字、数字と . _ - だけです</translation>
    </message>
    <message>
        <source>the store&apos;s address holds the control character U+%1</source>
        <translation>保存先のアドレスに制御文字 U+%1 が含まれています</translation>
    </message>
    <message>
        <source>the store&apos;s address begins or ends with a space</source>
        <translation>保存先のアドレスの先頭か末尾に空白があります</translation>
    </message>
    <message>
        <source>%1 is neither a SQLite file nor a postgresql:// URL</source>
        <translation>%1 は SQLite ファイルでも postgresql:// の URL でもありません</translation>
    </message>
    <message>
        <source>%1 lacks a slash: a server is postgresql://user@host:port/dbname</source>
        <translation>%1 にはスラッシュが足りません。サーバーは postgresql://user@host:port/dbname と書きます</translation>
    </message>
</context>
<context>
    <name>StoreOfSettings</name>
    <message>
        <source>Results store</source>
        <translation>結果の保存先</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>%1 のパスワード:</translation>
    </message>
    <message>
        <source>The results store setting is not used; the runs go to this machine&apos;s own store:
%1</source>
        <translation>結果の保存先の設定は使いません。実行はこのマシンの保存先に入ります:
%1</translation>
    </message>
</context>
<context>
    <name>StoreSettingButton</name>
    <message>
        <source>Results store</source>
        <translation>結果の保存先</translation>
    </message>
    <message>
        <source>Leave empty for this machine&apos;s own store, or give a server:
postgresql://user@host:port/dbname?sslmode=require
(the password comes from ~/.pgpass or PGPASSWORD, or is asked for)</source>
        <translation>このマシンの保存先を使うときは空のままにし、サーバーを使うときは次の形で指定します:
postgresql://user@host:port/dbname?sslmode=require
（パスワードは ~/.pgpass か PGPASSWORD から取るか、入力を求めます）</translation>
    </message>
    <message>
        <source>Results s&amp;tore...</source>
        <translation>結果の保存先(&amp;T)...</translation>
    </message>
    <message>
        <source>The results store was not changed:
%1</source>
        <translation>結果の保存先は変更していません:
%1</translation>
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
        <translation>整数演算</translation>
    </message>
    <message>
        <source>CPU Integer operation is being measured.</source>
        <translation>CPU Integer operation is being measured.</translation>
    </message>
    <message>
        <source>浮動小数演算</source>
        <translation>浮動小数演算</translation>
    </message>
    <message>
        <source>CPU Floating decimal operation is being measured.</source>
        <translation>CPU Floating decimal operation is being measured.</translation>
    </message>
    <message>
        <source>四角形描画</source>
        <translation>四角形描画</translation>
    </message>
    <message>
        <source>円形描画</source>
        <translation>円形描画</translation>
    </message>
    <message>
        <source>三角形描画</source>
        <translation>三角形描画</translation>
    </message>
    <message>
        <source>テキスト描画</source>
        <translation>テキスト描画</translation>
    </message>
    <message>
        <source>スクロール</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>メモリー転送</source>
        <translation>メモリー転送</translation>
    </message>
    <message>
        <source>Memory transfer ability measuring.</source>
        <translation>Memory transfer ability measuring.</translation>
    </message>
    <message>
        <source>ディスク書込み</source>
        <translation>ディスク書込み</translation>
    </message>
    <message>
        <source>HDD Writing ability measure.</source>
        <translation>HDD Writing ability measure.</translation>
    </message>
    <message>
        <source>ディスク読込み</source>
        <translation>ディスク読込み</translation>
    </message>
    <message>
        <source>HDD Reading ability measure.</source>
        <translation>HDD Reading ability measure.</translation>
    </message>
    <message>
        <source>Integer operations are being measured on every processor.</source>
        <translation>全プロセッサーで整数演算を計測しています。</translation>
    </message>
    <message>
        <source>Floating-point operations are being measured on every processor.</source>
        <translation>全プロセッサーで浮動小数演算を計測しています。</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>%1 more of %2</source>
        <translation>%2 はあと %1 回</translation>
    </message>
    <message>
        <source>more runs needed: %1</source>
        <translation>実行が足りません: %1</translation>
    </message>
    <message>
        <source>%1 did not run this test</source>
        <translation>%1 はこのテストを実行していません</translation>
    </message>
    <message>
        <source>not comparable: test revision %1 vs %2</source>
        <translation>比較できません: テストの版が %1 と %2 で異なります</translation>
    </message>
    <message>
        <source>%1 takes %2 % more time than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 は %3 より %2 % 時間がかかります（95 % 信頼区間 %4–%5 %）</translation>
    </message>
    <message>
        <source>%1 is %2 % faster than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 は %3 より %2 % 速い（95 % 信頼区間 %4–%5 %）</translation>
    </message>
    <message>
        <source>%1 takes %2 % less time than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 は %3 より %2 % 短い時間で終わります（95 % 信頼区間 %4–%5 %）</translation>
    </message>
    <message>
        <source>%1 is %2 % slower than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 は %3 より %2 % 遅い（95 % 信頼区間 %4–%5 %）</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 と %2 の比較</translation>
    </message>
    <message>
        <source>ratio %1 (95 % CI %2–%3)</source>
        <translation>比 %1（95 % 信頼区間 %2–%3）</translation>
    </message>
    <message>
        <source>differences under %1 % cannot be told apart with %2 and %3 runs</source>
        <translation>%2 回と %3 回の実行では %1 % 未満の差は見分けられません</translation>
    </message>
    <message>
        <source>about %1 runs each would resolve ±%2 %</source>
        <translation>それぞれ約 %1 回の実行で ±%2 % を見分けられます</translation>
    </message>
    <message>
        <source>not comparable: the figures give no finite ratio</source>
        <translation>比較できません: 値から有限の比が得られません</translation>
    </message>
    <message>
        <source>within noise (±%1 %): %2</source>
        <translation>誤差の範囲内（±%1 %）: %2</translation>
    </message>
    <message>
        <source>inconclusive (±%1 %): %2; %3</source>
        <translation>判定できません（±%1 %）: %2。%3</translation>
    </message>
    <message>
        <source>Noise threshold ±%1 %: faster or slower when the whole 95 % interval of the ratio of the medians lies beyond it, within noise when it lies within it, else inconclusive; at least %2 runs of each.</source>
        <translation>誤差のしきい値 ±%1 %: 中央値の比の 95 % 区間全体がその外にあれば速い・遅い、内にあれば誤差の範囲内、それ以外は判定できません。それぞれ %2 回以上の実行が必要です。</translation>
    </message>
    <message>
        <source>Runs during which other programs were busy are kept.</source>
        <translation>他のプログラムが動いていた実行も含めます。</translation>
    </message>
    <message>
        <source>Runs during which other programs used more than %1 CPU, or that started with a load above the processor count, are left out.</source>
        <translation>他のプログラムが %1 CPU を超えて使っていた実行と、開始時の負荷がプロセッサー数を超えていた実行は除きます。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 の %1 回</translation>
    </message>
    <message>
        <source>busy runs left out (other programs busy): %1</source>
        <translation>他のプログラムが動いていた実行を除外: %1</translation>
    </message>
    <message>
        <source>a difference between two sessions of the same machine is not ruled out</source>
        <translation>同じマシンの 2 回の間の違いである可能性を否定できません</translation>
    </message>
    <message>
        <source>one session each: %1</source>
        <translation>どちらも 1 回分の実行: %1</translation>
    </message>
    <message>
        <source>one session of %1: %2</source>
        <translation>%1 は 1 回分の実行: %2</translation>
    </message>
    <message>
        <source>about %1 sessions each would resolve ±%2 %</source>
        <translation>それぞれ約 %1 回分の実行で ±%2 % を見分けられます</translation>
    </message>
    <message>
        <source>one session of %1: the interval allows for the spread between %2 earlier sessions of its machine</source>
        <translation>%1 は 1 回分の実行: 区間はそのマシンの以前の %2 回分の実行の間のばらつきを見込んで広げてあります</translation>
    </message>
</context>
<context>
    <name>WorkFiles</name>
    <message numerus="yes">
        <source>前回の計測で残った作業ファイル %n 個（%1 MB）を削除しました。</source>
        <translation>
            <numerusform>前回の計測で残った作業ファイル %n 個（%1 MB）を削除しました。</numerusform>
        </translation>
    </message>
</context>
</TS>
