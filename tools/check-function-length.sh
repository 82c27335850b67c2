#!/bin/sh
# The length check of `make test`: no function of the scene set-up (src/scenes) is longer than
# MAX lines (80 unless given), signature to closing brace, lambdas inside it included. A scene
# is built by small builders that each make one part and return what they made, so a part can
# be read, and changed, on one screen.
# Usage: tools/check-function-length.sh [MAX] [FILE...]  (default: the files of src/scenes);
# LIST_FUNCTIONS=1 also prints every function found with its length.
# Exit status 1 with one line per long function ("file:line: name is N lines").
cd "$(dirname "$0")/.." || exit 2
max=${1:-80}
[ $# -gt 0 ] && shift
if [ $# -gt 0 ]; then
  files="$*"
else
  files=$(git ls-files -- 'src/scenes/*.cpp' 'src/scenes/*.h' 2>/dev/null)
  [ -n "$files" ] || files=$(ls src/scenes/*.cpp src/scenes/*.h)
fi
# Braces are counted outside comments, strings and character literals. A brace that opens a
# namespace, class, struct, union or enum (or extern "C") is see-through: functions inside it
# are measured on their own. Any other brace at see-through level whose statement holds a "("
# opens a function.
awk -v max="$max" -v list="${LIST_FUNCTIONS:-0}" '
function flush_stmt() { stmt = ""; stmtLine = 0; parens = 0 }
function opens_scope(s) {
  return s ~ /^[[:space:]]*(inline[[:space:]]+)?namespace([[:space:]]|$)/ || s ~ /^[[:space:]]*extern[[:space:]]+"C"/ ||
         s ~ /(^|[[:space:]])(class|struct|union|enum)([[:space:]]|$)/ && s !~ /\(/
}
FNR == 1 { depth = 0; fnDepth = -1; inComment = 0; flush_stmt() }
!inComment && fnDepth < 0 && /^[[:space:]]*#/ { flush_stmt(); next }  # preprocessor lines
{
  line = $0; n = length(line); i = 1
  while (i <= n) {
    c = substr(line, i, 1); c2 = substr(line, i, 2)
    if (inComment) { if (c2 == "*/") { inComment = 0; i += 2 } else i++; continue }
    if (c2 == "//") break
    if (c2 == "/*") { inComment = 1; i += 2; continue }
    if (c == "\"" || c == "\047") {
      q = c; j = i + 1
      while (j <= n) { d = substr(line, j, 1); if (d == "\\") { j += 2; continue } if (d == q) break; j++ }
      if (fnDepth < 0) { if (stmtLine == 0) stmtLine = FNR; stmt = stmt "S" }
      i = j + 1; continue
    }
    if (fnDepth < 0 && c == "(") { parens++ }
    if (fnDepth < 0 && c == ")") { parens-- }
    if (fnDepth < 0 && parens > 0 && (c == "{" || c == "}")) { stmt = stmt c; i++; continue }  # a default argument
    if (c == "{") {
      if (fnDepth < 0) {
        if (stmtLine == 0) stmtLine = FNR
        if (opens_scope(stmt)) { scope[depth] = 1 }
        else if (stmt ~ /\(/ && stmt !~ /^[^(]*=/) {
          scope[depth] = 0; fnDepth = depth; fnStart = stmtLine
          name = stmt; sub(/\(.*/, "", name); gsub(/^[[:space:]]+|[[:space:]]+$/, "", name)
          k = split(name, parts, /[[:space:]*&]+/); fnName = parts[k]
        } else { scope[depth] = 0; fnDepth = depth; fnStart = stmtLine; fnName = "" }  # an initializer
      }
      depth++; flush_stmt(); i++; continue
    }
    if (c == "}") {
      depth--
      if (fnDepth >= 0 && depth == fnDepth) {
        len = FNR - fnStart + 1
        if (list == 1 && fnName != "") printf "%5d %s:%d %s\n", len, FILENAME, fnStart, fnName
        if (fnName != "" && len > max) { printf "%s:%d: %s is %d lines (at most %d)\n", FILENAME, fnStart, fnName, len, max; bad = 1 }
        fnDepth = -1
      }
      flush_stmt(); i++; continue
    }
    if (c == ";") { if (fnDepth < 0) flush_stmt(); i++; continue }
    if (fnDepth < 0 && c !~ /[[:space:]]/) { if (stmtLine == 0) stmtLine = FNR; }
    if (fnDepth < 0 && stmtLine != 0) stmt = stmt c
    i++
  }
  if (fnDepth < 0 && stmtLine != 0) stmt = stmt " "
}
END { exit bad ? 1 : 0 }
' $files
status=$?
[ $status = 0 ] && echo "function length check: ok (at most $max lines in $(echo $files | wc -w) files)"
exit $status
