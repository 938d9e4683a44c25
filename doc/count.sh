# count.sh: fails unless there is an answer for every case.
# usage: sh count.sh PROGRAM CASES ANSWERS
# CASES holds nothing but cases, those of minpath and maxrect one to a line.
case $1 in
elimstep | factexp) words=1 ;;
cyclelen | nthroot) words=2 ;;
binsort) words=9 ;;
minpath | maxrect) words=0 ;;
*)
  echo "count.sh: no count for $1" >&2
  exit 2
  ;;
esac
awk -v program="$1" -v words="$words" '
FILENAME == ARGV[1] {
  if (words == 0)
    cases += NF > 0
  else if (NF) {
    cases += NF / words
    last = $NF
  }
  next
}
!/^      / {
  answers++
}
END {
  if (words == 1 && cases && last == 0)
    cases--
  if (program == "minpath")
    answers /= 2
  if (answers != cases) {
    print program ": " answers " answers for " cases " cases"
    exit 1
  }
}' "$2" "$3"
