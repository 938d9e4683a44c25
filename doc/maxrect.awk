# maxrect.awk: a case to a line, the size then the values.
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
    } else if ($i !~ /^[+-]?[0-9]+$/ || n < 1 || n > 101)
      rest = 1
    else
      left = n * n
  }
}
END {
  if (sep != "")
    print ""
}
