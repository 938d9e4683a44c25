# versions.sh: fails unless every machine runs this machine's version.
# usage: sh versions.sh PROGRAM MACHINE,MACHINE...
want=$("$1" --version) || exit 1
parallel --nonall --tag -S "$2" "$1" --version | awk -F '\t' -v want="$want" -v machines="$2" '
{
  lines[$1]++
  if (substr($0, length($1) + 2) != want) {
    print $1 ": \"" substr($0, length($1) + 2) "\", not \"" want "\""
    bad = 1
  }
}
END {
  n = split(machines, name, ",")
  for (i = 1; i <= n; i++)
    if (lines[name[i]] == 0) {
      print name[i] ": no answer"
      bad = 1
    } else if (lines[name[i]] > 1) {
      printf "%s: %d lines: %s\n", name[i], lines[name[i]],
        "a start-up file there writes on standard output, into the answers"
      bad = 1
    }
  exit bad
}'
