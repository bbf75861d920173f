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
    <message>
        <source>unknown test %1 (see --list)</source>
        <translation>unknown test %1 (see --list)</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not %4</source>
        <translation>%1 takes a whole number from %2 to %3, not %4</translation>
    </message>
    <message>
        <source>--last takes a whole number from 1 to %1, not %2</source>
        <translation>--last takes a whole number from 1 to %1, not %2</translation>
    </message>
    <message>
        <source>--since takes a date such as 2026-12-01, not %1</source>
        <translation>--since takes a date such as 2026-12-01, not %1</translation>
    </message>
    <message>
        <source>--machine, --since and --last select runs for --history</source>
        <translation>--machine, --since and --last select runs for --history</translation>
    </message>
    <message>
        <source>%1 every main-window test that can run here
</source>
        <translation>%1 every main-window test that can run here
</translation>
    </message>
    <message>
        <source>* machine id derived from the run&apos;s facts: recorded before machine ids
</source>
        <translation>* machine id derived from the run&apos;s facts: recorded before machine ids
</translation>
    </message>
    <message>
        <source>no run</source>
        <translation>no run</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>tavorn-lite-cli: the older history was not imported: %1
</source>
        <translation>tavorn-lite-cli: the older history was not imported: %1
</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <translation>Finished %1</translation>
    </message>
    <message>
        <source>Stopped with %1 kept</source>
        <translation>Stopped with %1 kept</translation>
    </message>
    <message>
        <source>; results written to %1.</source>
        <translation>; results written to %1.</translation>
    </message>
    <message>
        <source>--work-dir %1 lies on %2, a memory file system, not a disk: HDD Write and HDD Read would time memory. Pass --allow-memory-fs to run there anyway.</source>
        <translation>--work-dir %1 lies on %2, a memory file system, not a disk: HDD Write and HDD Read would time memory. Pass --allow-memory-fs to run there anyway.</translation>
    </message>
    <message>
        <source>Work folder %1 lies on %2, a memory file system: HDD Write and HDD Read time memory.</source>
        <translation>Work folder %1 lies on %2, a memory file system: HDD Write and HDD Read time memory.</translation>
    </message>
    <message>
        <source>work location %1</source>
        <translation>work location %1</translation>
    </message>
    <message>
        <source>work location %1: %2</source>
        <translation>work location %1: %2</translation>
    </message>
    <message>
        <source>--format takes %1 or %2, not %3</source>
        <translation>--format takes %1 or %2, not %3</translation>
    </message>
    <message>
        <source>--noise takes a percentage from 0 to 50, not %1</source>
        <translation>--noise takes a percentage from 0 to 50, not %1</translation>
    </message>
    <message>
        <source>--compare takes two run sets: BASELINE CANDIDATE</source>
        <translation>--compare takes two run sets: BASELINE CANDIDATE</translation>
    </message>
    <message>
        <source>--compare and --history do not go together</source>
        <translation>--compare and --history do not go together</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no run</source>
        <translation>%1 holds no run</translation>
    </message>
    <message>
        <source>the store holds no run of %1</source>
        <translation>the store holds no run of %1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>--tag takes KEY=VALUE, a key of letters, digits, &apos;.&apos;, &apos;_&apos; or &apos;-&apos;, not %1</source>
        <translation>--tag takes KEY=VALUE, a key of letters, digits, &apos;.&apos;, &apos;_&apos; or &apos;-&apos;, not %1</translation>
    </message>
    <message>
        <source>--import, --history and --compare do not go together</source>
        <translation>--import, --history and --compare do not go together</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import needs at least one file</translation>
    </message>
    <message>
        <source>--import writes a table or json</source>
        <translation>--import writes a table or json</translation>
    </message>
    <message>
        <source>--tag labels the runs, or selects them for --history</source>
        <translation>--tag labels the runs, or selects them for --history</translation>
    </message>
    <message>
        <source>--require-store and --no-history do not go together</source>
        <translation>--require-store and --no-history do not go together</translation>
    </message>
    <message>
        <source>%1 added, %2 already stored, %3 refused</source>
        <translation>%1 added, %2 already stored, %3 refused</translation>
    </message>
    <message>
        <source>%1: no run stored: %2</source>
        <translation>%1: no run stored: %2</translation>
    </message>
    <message>
        <source>%1 is not tag:KEY=VALUE</source>
        <translation>%1 is not tag:KEY=VALUE</translation>
    </message>
    <message>
        <source>Set %1: %2
</source>
        <translation>Set %1: %2
</translation>
    </message>
    <message>
        <source>Seconds are the sum of the run&apos;s own tests: compare them only between runs of the same set.
</source>
        <translation>Seconds are the sum of the run&apos;s own tests: compare them only between runs of the same set.
</translation>
    </message>
    <message>
        <source>! machine id measured under more than one host name (cloned image?): %1
</source>
        <translation>! machine id measured under more than one host name (cloned image?): %1
</translation>
    </message>
    <message>
        <source>--reference takes machine:ID|HOST|NAME, not %1</source>
        <translation>--reference takes machine:ID|HOST|NAME, not %1</translation>
    </message>
    <message>
        <source>--compare writes a table, json or html</source>
        <translation>--compare writes a table, json or html</translation>
    </message>
    <message>
        <source>--reference goes with --history --format html</source>
        <translation>--reference goes with --history --format html</translation>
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
Web pages: --format html writes one page that needs nothing else and holds its
runs (it imports as those runs): with --compare the comparison, with --history
the fleet (a row per machine against a reference machine), otherwise the runs&apos;
series.
  --reference machine:ID|HOST|NAME  the fleet page&apos;s reference machine
                   (default: the first the runs name)
</translation>
    </message>
    <message>
        <source>tavorn-lite-cli: no machine %1 among the selected runs
</source>
        <translation>tavorn-lite-cli: no machine %1 among the selected runs
</translation>
    </message>
    <message numerus="yes">
        <source>tavorn-lite-cli: %n stored run(s) could not be read (made by a newer version: update TAVORN Lite)
</source>
        <translation>
            <numerusform>tavorn-lite-cli: %n stored run could not be read (made by a newer version: update TAVORN Lite)
</numerusform>
            <numerusform>tavorn-lite-cli: %n stored runs could not be read (made by a newer version: update TAVORN Lite)
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: run %2 refused: %3</source>
        <translation>%1: run %2 refused: %3</translation>
    </message>
    <message>
        <source>%1: no more runs stored: %2</source>
        <translation>%1: no more runs stored: %2</translation>
    </message>
    <message>
        <source>--max-busy takes a number of CPUs such as 0.25, not %1</source>
        <translation>--max-busy takes a number of CPUs such as 0.25, not %1</translation>
    </message>
    <message>
        <source>--fail-if-slower goes with --compare</source>
        <translation>--fail-if-slower goes with --compare</translation>
    </message>
    <message>
        <source>--noise, --max-busy and --include-busy go with --compare or --history --format html</source>
        <translation>--noise, --max-busy and --include-busy go with --compare or --history --format html</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>%1 against %2
</source>
        <translation>%1 against %2
</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Noise</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n run(s) given more than once, counted once: %2</source>
        <translation>
            <numerusform>%1: %n run given more than once, counted once: %2</numerusform>
            <numerusform>%1: %n runs given more than once, counted once: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) in both sets: %1</source>
        <translation>
            <numerusform>%n run in both sets: %1</numerusform>
            <numerusform>%n runs in both sets: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>  scaling</source>
        <translation>  scaling</translation>
    </message>
    <message>
        <source>--color takes auto, always or never, not %1</source>
        <translation>--color takes auto, always or never, not %1</translation>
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
</translation>
    </message>
    <message>
        <source>Try &apos;tavorn-lite-cli --help&apos;.
</source>
        <translation>Try &apos;tavorn-lite-cli --help&apos;.
</translation>
    </message>
    <message>
        <source>tavorn-lite-cli: the store holds no run of machine %1
</source>
        <translation>tavorn-lite-cli: the store holds no run of machine %1
</translation>
    </message>
    <message>
        <source>run %1/%2 · %3</source>
        <translation>run %1/%2 · %3</translation>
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
        <source>Not in the reference run</source>
        <translation>Not in the reference run</translation>
    </message>
    <message>
        <source>scaling %1× (efficiency %2 %)</source>
        <translation>scaling %1× (efficiency %2 %)</translation>
    </message>
    <message>
        <source>too short to time (0.0 s), no rate: %1</source>
        <translation>too short to time (0.0 s), no rate: %1</translation>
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
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>and %n more.</numerusform>
            <numerusform>and %n more.</numerusform>
        </translation>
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
    <name>ImportCounts</name>
    <message numerus="yes">
        <source>%n run(s) added</source>
        <translation>
            <numerusform>%n run added</numerusform>
            <numerusform>%n runs added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already stored</source>
        <translation>
            <numerusform>%n already stored</numerusform>
            <numerusform>%n already stored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already stored (different content kept)</source>
        <translation>
            <numerusform>%n already stored (different content kept)</numerusform>
            <numerusform>%n already stored (different content kept)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 holds no run.</source>
        <translation>%1 holds no run.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n refused</source>
        <translation>
            <numerusform>%n refused</numerusform>
            <numerusform>%n refused</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportProgress</name>
    <message>
        <source>Stopping after the runs in hand...</source>
        <translation>Stopping after the runs in hand...</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>%1 could not be read:
%2</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importing %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The runs could not be added to the history:
%1</source>
        <translation>The runs could not be added to the history:
%1</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>The import was cancelled.</translation>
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
    <message>
        <source>&amp;Machines...</source>
        <translation>&amp;Machines...</translation>
    </message>
    <message>
        <source>%1 median (%2)</source>
        <translation>%1 median (%2)</translation>
    </message>
    <message>
        <source>%1 (cloned image?)</source>
        <translation>%1 (cloned image?)</translation>
    </message>
    <message>
        <source> (from the host name)</source>
        <translation> (from the host name)</translation>
    </message>
    <message>
        <source>Reading the machines of %1...</source>
        <translation>Reading the machines of %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n machine(s)</source>
        <translation>
            <numerusform>one machine</numerusform>
            <numerusform>%n machines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n id(s) with more than one host name: a copied system image?</source>
        <translation>
            <numerusform>one id with more than one host name: a copied system image?</numerusform>
            <numerusform>%n ids with more than one host name: a copied system image?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>it is another user&apos;s symbolic link in a folder that is not yours; it was neither followed nor replaced</source>
        <translation>it is another user&apos;s symbolic link in a folder that is not yours; it was neither followed nor replaced</translation>
    </message>
    <message>
        <source>no program read from it in %1 s</source>
        <translation>no program read from it in %1 s</translation>
    </message>
</context>
<context>
    <name>PendingFile</name>
    <message>
        <source>%1 could not be moved aside: %2</source>
        <translation>%1 could not be moved aside: %2</translation>
    </message>
    <message>
        <source>The pending runs&apos; file %1 was damaged (%2); it was moved aside to %3 and a new one started. The runs in it were not sent.</source>
        <translation>The pending runs&apos; file %1 was damaged (%2); it was moved aside to %3 and a new one started. The runs in it were not sent.</translation>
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
    <message>
        <source>Time Trial Bench Mark</source>
        <translation>Time-trial benchmark</translation>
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
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>計測環境設定</source>
        <translation>Set up the measuring environment</translation>
    </message>
    <message>
        <source>全項目チェック</source>
        <translation>Tick every test</translation>
    </message>
    <message>
        <source>全項目チェックを外す</source>
        <translation>Untick every test</translation>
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
        <source>？</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>&amp;Environment</source>
        <translation>&amp;Environment...</translation>
    </message>
    <message>
        <source>ALL &amp;Check</source>
        <translation>&amp;Check All</translation>
    </message>
    <message>
        <source>ALL C&amp;lear</source>
        <translation>C&amp;lear All</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Compare Runs</source>
        <translation>&amp;Compare Runs</translation>
    </message>
    <message>
        <source>Run &amp;All-Core Tests</source>
        <translation>Run &amp;All-Core Tests</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation>&amp;About TAVORN Lite</translation>
    </message>
</context>
<context>
    <name>QtResultsWindow</name>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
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
        <source>Export Runs</source>
        <translation>Export Runs</translation>
    </message>
    <message>
        <source>Import Runs</source>
        <translation>Import Runs</translation>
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
        <source> (stopped)</source>
        <translation> (stopped)</translation>
    </message>
    <message>
        <source>Series charts</source>
        <translation>Series charts</translation>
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
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Delete %1 from the history?

%2</source>
        <translation>Delete %1 from the history?

%2</translation>
    </message>
    <message>
        <source>TAVORN Lite Results</source>
        <translation>TAVORN Lite Results</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s)</source>
        <translation>
            <numerusform>one run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Runs, series beyond %n runs</source>
        <translation>
            <numerusform>Runs, series beyond %n run</numerusform>
            <numerusform>Runs, series beyond %n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>adapter unknown</source>
        <translation>adapter unknown</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 MHz, L1 %3/%4 KB, L2 %5 KB, %n processor(s)
%6
Memory %7 MB (free %8 MB)
Display %9 (%10x%11, %12-bit)
Work location %13 %14 (%15), free %16 MB of %17 MB
%18%19</source>
        <translation>
            <numerusform>%1, %2 MHz, L1 %3/%4 KB, L2 %5 KB, %n processor
%6
Memory %7 MB (free %8 MB)
Display %9 (%10x%11, %12-bit)
Work location %13 %14 (%15), free %16 MB of %17 MB
%18%19</numerusform>
            <numerusform>%1, %2 MHz, L1 %3/%4 KB, L2 %5 KB, %n processors
%6
Memory %7 MB (free %8 MB)
Display %9 (%10x%11, %12-bit)
Work location %13 %14 (%15), free %16 MB of %17 MB
%18%19</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Delete...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>&amp;Save Chart...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>Compare &amp;by:</source>
        <translation>Compare &amp;by:</translation>
    </message>
    <message>
        <source>&amp;Reference:</source>
        <translation>&amp;Reference:</translation>
    </message>
    <message>
        <source>S&amp;how:</source>
        <translation>S&amp;how:</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Reading the store</source>
        <translation>Reading the store</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Charts compare at most %1 runs: select fewer to compare them.</source>
        <translation>Charts compare at most %1 runs: select fewer to compare them.</translation>
    </message>
    <message numerus="yes">
        <source> · %n run(s)</source>
        <translation>
            <numerusform> · %n run</numerusform>
            <numerusform> · %n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>Re&amp;fresh</source>
        <translation>Re&amp;fresh</translation>
    </message>
    <message>
        <source>Reads the store again (F5)</source>
        <translation>Reads the store again (F5)</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Group by:</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>too short to time</source>
        <translation>too short to time</translation>
    </message>
    <message>
        <source>efficiency</source>
        <translation>efficiency</translation>
    </message>
    <message>
        <source>scaling</source>
        <translation>scaling</translation>
    </message>
    <message numerus="yes">
        <source>%n run(s) exported to %1</source>
        <translation>
            <numerusform>%n run exported to %1</numerusform>
            <numerusform>%n runs exported to %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Chart saved to %1</translation>
    </message>
</context>
<context>
    <name>QtSettingsDialog</name>
    <message>
        <source>A setup of an environment</source>
        <translation>Environment Settings</translation>
    </message>
    <message>
        <source>HDD Device</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>※パス形式で指定</source>
        <translation>* A drive root</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Your Name</translation>
    </message>
    <message>
        <source>PC   Name</source>
        <translation>PC Name</translation>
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
    <message>
        <source>&amp;Folder...</source>
        <translation>&amp;Folder...</translation>
    </message>
    <message>
        <source>Work Folder</source>
        <translation>Work Folder</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>%1 holds the control character U+%2</source>
        <translation>%1 holds the control character U+%2</translation>
    </message>
    <message>
        <source>run %1 of %2</source>
        <translation>run %1 of %2</translation>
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
    <name>ReportFile</name>
    <message>
        <source>%1 is a symbolic link; the report is not written through it</source>
        <translation>%1 is a symbolic link; the report is not written through it</translation>
    </message>
</context>
<context>
    <name>ResultFormat</name>
    <message>
        <source>Web page (HTML)</source>
        <translation>Web page (HTML)</translation>
    </message>
</context>
<context>
    <name>ResultsHistory</name>
    <message>
        <source>%1: line %2 is not a readable run and was skipped.</source>
        <translation>%1: line %2 is not a readable run and was skipped.</translation>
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
        <translation>Measurement complete.</translation>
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
        <translation>Preparing the test data…</translation>
    </message>
    <message>
        <source>Measuring completion.</source>
        <comment>the run was stopped</comment>
        <translation>Measurement stopped.</translation>
    </message>
</context>
<context>
    <name>RunSeries</name>
    <message>
        <source> (cloned image?)</source>
        <translation> (cloned image?)</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>(no %1 tag)</source>
        <translation>(no %1 tag)</translation>
    </message>
    <message>
        <source>other programs busy</source>
        <translation>other programs busy</translation>
    </message>
    <message>
        <source>frequency governor not &quot;performance&quot;</source>
        <translation>frequency governor not &quot;performance&quot;</translation>
    </message>
    <message>
        <source>on battery</source>
        <translation>on battery</translation>
    </message>
    <message>
        <source>throttled for heat</source>
        <translation>throttled for heat</translation>
    </message>
    <message>
        <source>swapping</source>
        <translation>swapping</translation>
    </message>
    <message>
        <source>high load at the start</source>
        <translation>high load at the start</translation>
    </message>
    <message>
        <source>compressed disk files</source>
        <translation>compressed disk files</translation>
    </message>
    <message>
        <source>memory file system</source>
        <translation>memory file system</translation>
    </message>
    <message>
        <source>virtual machine</source>
        <translation>virtual machine</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n run(s): %2</source>
        <translation>
            <numerusform>%1 of %n run: %2</numerusform>
            <numerusform>%1 of %n runs: %2</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>the processor was throttled for heat %n times during the run</source>
        <translation>
            <numerusform>the processor was throttled for heat once during the run</numerusform>
            <numerusform>the processor was throttled for heat %n times during the run</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages were swapped in or out during the run</source>
        <translation>
            <numerusform>%n page was swapped in or out during the run</numerusform>
            <numerusform>%n pages were swapped in or out during the run</numerusform>
        </translation>
    </message>
    <message>
        <source>running in a virtual machine (%1)</source>
        <translation>running in a virtual machine (%1)</translation>
    </message>
    <message>
        <source>running in a virtual machine</source>
        <translation>running in a virtual machine</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>note: %1</translation>
    </message>
</context>
<context>
    <name>RunsImport</name>
    <message>
        <source>Row %1 is not a readable run and was skipped.</source>
        <translation>Row %1 is not a readable run and was skipped.</translation>
    </message>
    <message>
        <source>The file&apos;s results format %1 is not one this program reads.</source>
        <translation>The file&apos;s results format %1 is not one this program reads.</translation>
    </message>
    <message>
        <source>Entry %1 is not a readable run and was skipped.</source>
        <translation>Entry %1 is not a readable run and was skipped.</translation>
    </message>
    <message>
        <source>%1 has %2 s, %3 tenths and rate %4</source>
        <translation>%1 has %2 s, %3 tenths and rate %4</translation>
    </message>
    <message>
        <source>its clock is not a number</source>
        <translation>its clock is not a number</translation>
    </message>
    <message>
        <source>Run %1 of %2 (%3): %4, out of range; it was skipped.</source>
        <translation>Run %1 of %2 (%3): %4, out of range; it was skipped.</translation>
    </message>
    <message>
        <source>Line %1 is not a readable run and was skipped.</source>
        <translation>Line %1 is not a readable run and was skipped.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text (UTF-16 and UTF-32 are read when they begin with a byte-order mark).</source>
        <translation>The file is not UTF-8 text (UTF-16 and UTF-32 are read when they begin with a byte-order mark).</translation>
    </message>
    <message>
        <source>The web page holds no runs of this program.</source>
        <translation>The web page holds no runs of this program.</translation>
    </message>
    <message>
        <source>it is neither an array nor an object</source>
        <translation>it is neither an array nor an object</translation>
    </message>
    <message>
        <source>there is text after the document</source>
        <translation>there is text after the document</translation>
    </message>
    <message>
        <source>a member has no name</source>
        <translation>a member has no name</translation>
    </message>
    <message>
        <source>it ends early</source>
        <translation>it ends early</translation>
    </message>
    <message>
        <source>a value is missing</source>
        <translation>a value is missing</translation>
    </message>
    <message>
        <source>its brackets do not pair</source>
        <translation>its brackets do not pair</translation>
    </message>
    <message>
        <source>a string holds a control character</source>
        <translation>a string holds a control character</translation>
    </message>
    <message>
        <source>a comma, colon or bracket is missing</source>
        <translation>a comma, colon or bracket is missing</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 at byte %2</translation>
    </message>
    <message>
        <source>%1 has %2 s and rate %3, but %2 s give rate %4</source>
        <translation>%1 has %2 s and rate %3, but %2 s give rate %4</translation>
    </message>
    <message>
        <source>%1 has %2 s but rate 0</source>
        <translation>%1 has %2 s but rate 0</translation>
    </message>
    <message>
        <source>The web page is cut at byte %1; no run was read.</source>
        <translation>The web page is cut at byte %1; no run was read.</translation>
    </message>
    <message>
        <source>The file ends early, at byte %1: the run at its end was not read.</source>
        <translation>The file ends early, at byte %1: the run at its end was not read.</translation>
    </message>
    <message>
        <source>The file is not a whole JSON document: %1; the runs before it were read, the rest was not.</source>
        <translation>The file is not a whole JSON document: %1; the runs before it were read, the rest was not.</translation>
    </message>
    <message>
        <source>The file is not a whole JSON document: %1; no run was read.</source>
        <translation>The file is not a whole JSON document: %1; no run was read.</translation>
    </message>
    <message>
        <source>The reading stopped at byte %1: a line or entry there goes on for more than %2 MB, which no run does; the rest of the file was not read.</source>
        <translation>The reading stopped at byte %1: a line or entry there goes on for more than %2 MB, which no run does; the rest of the file was not read.</translation>
    </message>
    <message>
        <source>The file is not readable text in its encoding after byte %1; the rest of the file was not read.</source>
        <translation>The file is not readable text in its encoding after byte %1; the rest of the file was not read.</translation>
    </message>
</context>
<context>
    <name>RunsSetAside</name>
    <message>
        <source>The store refused %1 (%2); it was set aside in %3.</source>
        <translation>The store refused %1 (%2); it was set aside in %3.</translation>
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
    <name>SendingStore</name>
    <message numerus="yes">
        <source>%1
%n run(s) kept in %2 and sent with the next run.</source>
        <translation>
            <numerusform>%1
%n run is kept in %2 and sent with the next run.</numerusform>
            <numerusform>%1
%n runs are kept in %2 and sent with the next run.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
%n run(s) pending in %2.</source>
        <translation>
            <numerusform>%1
%n run is pending in %2.</numerusform>
            <numerusform>%1
%n runs are pending in %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesCharts</name>
    <message>
        <source>Precise seconds per series (box: quartiles, whiskers: minimum–maximum):</source>
        <translation>Precise seconds per series (box: quartiles, whiskers: minimum–maximum):</translation>
    </message>
    <message>
        <source>Rate in % of the reference series&apos; median (box: quartiles, whiskers: minimum–maximum):</source>
        <translation>Rate in % of the reference series&apos; median (box: quartiles, whiskers: minimum–maximum):</translation>
    </message>
    <message numerus="yes">
        <source> (%n run(s))</source>
        <translation>
            <numerusform> (%n run)</numerusform>
            <numerusform> (%n runs)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n stopped left out</source>
        <translation>
            <numerusform>, %n stopped run left out</numerusform>
            <numerusform>, %n stopped runs left out</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
median %2
quartiles %3 to %4
n = %5</source>
        <translation>%1
median %2
quartiles %3 to %4
n = %5</translation>
    </message>
    <message numerus="yes">
        <source>%n too short to time, left out</source>
        <translation>
            <numerusform>%n too short to time, left out</numerusform>
            <numerusform>%n too short to time, left out</numerusform>
        </translation>
    </message>
    <message>
        <source>too short to time (0.0 s), left out of the rates: %1</source>
        <translation>too short to time (0.0 s), left out of the rates: %1</translation>
    </message>
    <message>
        <source>scaling %1× (efficiency %2 %), runs from %3× to %4×</source>
        <translation>scaling %1× (efficiency %2 %), runs from %3× to %4×</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 of %n run(s)</source>
        <translation>
            <numerusform>%1 %2 of %n run</numerusform>
            <numerusform>%1 %2 of %n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>run-to-run noise (robust CV): %1</source>
        <translation>run-to-run noise (robust CV): %1</translation>
    </message>
    <message>
        <source>scaling: %1</source>
        <translation>scaling: %1</translation>
    </message>
    <message>
        <source>noise threshold ±%1 %</source>
        <translation>noise threshold ±%1 %</translation>
    </message>
</context>
<context>
    <name>SetAsideFile</name>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialogLogic</name>
    <message>
        <source>HDD以外のデバイスが指定されました</source>
        <translation>A device other than a disk was given</translation>
    </message>
    <message>
        <source>%1 lies on %2, a memory file system, not a disk: HDD Write and HDD Read would time memory.</source>
        <translation>%1 lies on %2, a memory file system, not a disk: HDD Write and HDD Read would time memory.</translation>
    </message>
</context>
<context>
    <name>SqlRunStore</name>
    <message>
        <source>Qt&apos;s PostgreSQL driver is missing: install the package libqt6sql6-psql</source>
        <translation>Qt&apos;s PostgreSQL driver is missing: install the package libqt6sql6-psql</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is missing: install the package libqt6sql6-sqlite</source>
        <translation>Qt&apos;s SQLite driver is missing: install the package libqt6sql6-sqlite</translation>
    </message>
    <message>
        <source>the store&apos;s tables are missing or older than this version of TAVORN Lite, and this user may not change them: its owner lists the store once first (%1)</source>
        <translation>the store&apos;s tables are missing or older than this version of TAVORN Lite, and this user may not change them: its owner lists the store once first (%1)</translation>
    </message>
    <message>
        <source>the store (schema %1) was made by a newer version of TAVORN Lite: update this machine</source>
        <translation>the store (schema %1) was made by a newer version of TAVORN Lite: update this machine</translation>
    </message>
    <message>
        <source>the store is busy: another program has held it for writing for %1 s, and nothing more was stored; try again once it is done</source>
        <translation>the store is busy: another program has held it for writing for %1 s, and nothing more was stored; try again once it is done</translation>
    </message>
    <message>
        <source>%1 is a planted link: this program never makes one beside its store, and does not open the store through it; remove it</source>
        <translation>%1 is a planted link: this program never makes one beside its store, and does not open the store through it; remove it</translation>
    </message>
</context>
<context>
    <name>StoreAddress</name>
    <message>
        <source>%1 is not a postgresql:// URL with a host</source>
        <translation>%1 is not a postgresql:// URL with a host</translation>
    </message>
    <message>
        <source>the store&apos;s URL must not hold a password: put it in ~/.pgpass or PGPASSWORD</source>
        <translation>the store&apos;s URL must not hold a password: put it in ~/.pgpass or PGPASSWORD</translation>
    </message>
    <message>
        <source>%1 names no database</source>
        <translation>%1 names no database</translation>
    </message>
    <message>
        <source>the store needs a file or a postgresql:// URL</source>
        <translation>the store needs a file or a postgresql:// URL</translation>
    </message>
    <message>
        <source>the store&apos;s URL cannot set %1; it may set %2</source>
        <translation>the store&apos;s URL cannot set %1; it may set %2</translation>
    </message>
    <message>
        <source>the store&apos;s URL may set only %1</source>
        <translation>the store&apos;s URL may set only %1</translation>
    </message>
    <message>
        <source>the store&apos;s URL sets %1 twice</source>
        <translation>the store&apos;s URL sets %1 twice</translation>
    </message>
    <message>
        <source>sslmode takes %1</source>
        <translation>sslmode takes %1</translation>
    </message>
    <message>
        <source>the value of %1 in the store&apos;s URL holds a character it may not hold</source>
        <translation>the value of %1 in the store&apos;s URL holds a character it may not hold</translation>
    </message>
    <message>
        <source>%1 holds a # part, which a store&apos;s URL has none of</source>
        <translation>%1 holds a # part, which a store&apos;s URL has none of</translation>
    </message>
    <message>
        <source>the host in %1 may hold only letters, digits, dots and hyphens</source>
        <translation>the host in %1 may hold only letters, digits, dots and hyphens</translation>
    </message>
    <message>
        <source>the user in %1 may hold only letters, digits and . _ -</source>
        <translation>the user in %1 may hold only letters, digits and . _ -</translation>
    </message>
    <message>
        <source>the database in %1 may hold only letters, digits and . _ -</source>
        <translation>the database in %1 may hold only letters, digits and . _ -</translation>
    </message>
    <message>
        <source>the store&apos;s address holds the control character U+%1</source>
        <translation>the store&apos;s address holds the control character U+%1</translation>
    </message>
    <message>
        <source>the store&apos;s address begins or ends with a space</source>
        <translation>the store&apos;s address begins or ends with a space</translation>
    </message>
    <message>
        <source>%1 is neither a SQLite file nor a postgresql:// URL</source>
        <translation>%1 is neither a SQLite file nor a postgresql:// URL</translation>
    </message>
    <message>
        <source>%1 lacks a slash: a server is postgresql://user@host:port/dbname</source>
        <translation>%1 lacks a slash: a server is postgresql://user@host:port/dbname</translation>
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
    <message>
        <source>The results store setting is not used; the runs go to this machine&apos;s own store:
%1</source>
        <translation>The results store setting is not used; the runs go to this machine&apos;s own store:
%1</translation>
    </message>
</context>
<context>
    <name>StoreSettingButton</name>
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
        <source>Results s&amp;tore...</source>
        <translation>Results s&amp;tore...</translation>
    </message>
    <message>
        <source>The results store was not changed:
%1</source>
        <translation>The results store was not changed:
%1</translation>
    </message>
</context>
<context>
    <name>TestCatalog</name>
    <message>
        <source>Drawing ability measure.</source>
        <translation>Drawing speed is being measured.</translation>
    </message>
    <message>
        <source>整数演算</source>
        <translation>Integer arithmetic</translation>
    </message>
    <message>
        <source>CPU Integer operation is being measured.</source>
        <translation>Integer operations are being measured.</translation>
    </message>
    <message>
        <source>浮動小数演算</source>
        <translation>Floating-point arithmetic</translation>
    </message>
    <message>
        <source>CPU Floating decimal operation is being measured.</source>
        <translation>Floating-point operations are being measured.</translation>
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
        <translation>Memory transfer speed is being measured.</translation>
    </message>
    <message>
        <source>ディスク書込み</source>
        <translation>Disk writing</translation>
    </message>
    <message>
        <source>HDD Writing ability measure.</source>
        <translation>Disk writing speed is being measured.</translation>
    </message>
    <message>
        <source>ディスク読込み</source>
        <translation>Disk reading</translation>
    </message>
    <message>
        <source>HDD Reading ability measure.</source>
        <translation>Disk reading speed is being measured.</translation>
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
    <name>Verdict</name>
    <message>
        <source>%1 more of %2</source>
        <translation>%1 more of %2</translation>
    </message>
    <message>
        <source>more runs needed: %1</source>
        <translation>more runs needed: %1</translation>
    </message>
    <message>
        <source>%1 did not run this test</source>
        <translation>%1 did not run this test</translation>
    </message>
    <message>
        <source>not comparable: test revision %1 vs %2</source>
        <translation>not comparable: test revision %1 vs %2</translation>
    </message>
    <message>
        <source>%1 takes %2 % more time than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 takes %2 % more time than %3 (95 % CI %4–%5 %)</translation>
    </message>
    <message>
        <source>%1 is %2 % faster than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 is %2 % faster than %3 (95 % CI %4–%5 %)</translation>
    </message>
    <message>
        <source>%1 takes %2 % less time than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 takes %2 % less time than %3 (95 % CI %4–%5 %)</translation>
    </message>
    <message>
        <source>%1 is %2 % slower than %3 (95 % CI %4–%5 %)</source>
        <translation>%1 is %2 % slower than %3 (95 % CI %4–%5 %)</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <source>ratio %1 (95 % CI %2–%3)</source>
        <translation>ratio %1 (95 % CI %2–%3)</translation>
    </message>
    <message>
        <source>differences under %1 % cannot be told apart with %2 and %3 runs</source>
        <translation>differences under %1 % cannot be told apart with %2 and %3 runs</translation>
    </message>
    <message>
        <source>about %1 runs each would resolve ±%2 %</source>
        <translation>about %1 runs each would resolve ±%2 %</translation>
    </message>
    <message>
        <source>not comparable: the figures give no finite ratio</source>
        <translation>not comparable: the figures give no finite ratio</translation>
    </message>
    <message>
        <source>within noise (±%1 %): %2</source>
        <translation>within noise (±%1 %): %2</translation>
    </message>
    <message>
        <source>inconclusive (±%1 %): %2; %3</source>
        <translation>inconclusive (±%1 %): %2; %3</translation>
    </message>
    <message>
        <source>Noise threshold ±%1 %: faster or slower when the whole 95 % interval of the ratio of the medians lies beyond it, within noise when it lies within it, else inconclusive; at least %2 runs of each.</source>
        <translation>Noise threshold ±%1 %: faster or slower when the whole 95 % interval of the ratio of the medians lies beyond it, within noise when it lies within it, else inconclusive; at least %2 runs of each.</translation>
    </message>
    <message>
        <source>Runs during which other programs were busy are kept.</source>
        <translation>Runs during which other programs were busy are kept.</translation>
    </message>
    <message>
        <source>Runs during which other programs used more than %1 CPU, or that started with a load above the processor count, are left out.</source>
        <translation>Runs during which other programs used more than %1 CPU, or that started with a load above the processor count, are left out.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>busy runs left out (other programs busy): %1</source>
        <translation>busy runs left out (other programs busy): %1</translation>
    </message>
    <message>
        <source>a difference between two sessions of the same machine is not ruled out</source>
        <translation>a difference between two sessions of the same machine is not ruled out</translation>
    </message>
    <message>
        <source>one session each: %1</source>
        <translation>one session each: %1</translation>
    </message>
    <message>
        <source>one session of %1: %2</source>
        <translation>one session of %1: %2</translation>
    </message>
    <message>
        <source>about %1 sessions each would resolve ±%2 %</source>
        <translation>about %1 sessions each would resolve ±%2 %</translation>
    </message>
    <message>
        <source>one session of %1: the interval allows for the spread between %2 earlier sessions of its machine</source>
        <translation>one session of %1: the interval allows for the spread between %2 earlier sessions of its machine</translation>
    </message>
</context>
<context>
    <name>WorkFiles</name>
    <message numerus="yes">
        <source>前回の計測で残った作業ファイル %n 個（%1 MB）を削除しました。</source>
        <translation>
            <numerusform>%n work file (%1 MB) left over from an earlier measurement was removed.</numerusform>
            <numerusform>%n work files (%1 MB) left over from an earlier measurement were removed.</numerusform>
        </translation>
    </message>
</context>
</TS>
