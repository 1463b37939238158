#!/usr/bin/env bash
# Instructions per tick, counted by callgrind: the handler alone, the
# handler with the repaint it causes (offscreen), and that with the
# measurement panel open and the time marks on, with its graphs or its table shown. Unlike times, the counts do
# not vary with the machine's load. 1000 ticks each, the first ones included.
# Prints figures, asserts nothing.
# usage: bench/tick_instructions.sh [path/to/tick_bench]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=$(realpath "${1:-$here/../build/bench/tick_bench}")
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

per_call() {  # function name, benchmark -> instructions per call of the function
    valgrind --tool=callgrind --callgrind-out-file="$work/out" --collect-atstart=no \
        --toggle-collect="$1" "$bench" --benchmark_filter="$2/iterations" >/dev/null 2>&1
    /usr/bin/python3 - "$work/out" "$1" <<'PY'
import re, sys
names, calls, total, callee = {}, 0, 0, None
for line in open(sys.argv[1]):
    if line.startswith("summary:"):
        total = int(line.split()[1])
    m = re.match(r"cfn=\((\d+)\)(?: (.*))?", line)
    if m:
        if m.group(2):
            names[m.group(1)] = m.group(2)
        callee = names.get(m.group(1), "")
        continue
    for n, name in re.findall(r"\((\d+)\) (.+)", line):
        names.setdefault(n, name.strip())
    if line.startswith("calls=") and callee == sys.argv[2]:
        calls += int(line.split("=")[1].split()[0])
print(total // calls if calls else "?")
PY
}
printf 'tick handler            %s instructions\n' "$(per_call 'TfrmMain::tmrMainTimer()' BM_TickHandler)"
printf 'tick with its repaint   %s instructions\n' \
    "$(per_call '(anonymous namespace)::tickWithRepaint(TfrmMain&)' BM_TickWithRepaint)"
printf 'the same, measuring     %s instructions\n' \
    "$(per_call '(anonymous namespace)::tickWithRepaintMeasured(TfrmMain&)' BM_TickWithRepaintMeasured)"
printf 'measuring, the table    %s instructions\n' \
    "$(per_call '(anonymous namespace)::tickWithRepaintTable(TfrmMain&)' BM_TickWithRepaintTable)"
