# minpath.awk: a case to a line, the counts then the weights.
{
  if (NR == 1)
    sub(/^\357\273\277/, "")
  gsub(/[\r\v\f]/, " ")
  for (i = 1; i <= NF; i++) {
    printf "%s%s", sep, $i
    sep = " "
    n = $i + 0
    if (rest)
      continue
    if (left > 0) {
      if (--left == 0) {
        print ""
        sep = ""
      }
    } else if ($i !~ /^[+-]?[0-9]+$/ || n < 1 || n > (rows ? 101 : 11))
      rest = 1
    else if (rows) {
      left = rows * n
      rows = 0
    } else
      rows = n
  }
}
END {
  if (sep != "")
    print ""
}
