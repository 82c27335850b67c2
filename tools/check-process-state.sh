#!/bin/sh
# Every class-wide field of the app (a `static inline` data member in a header under src/)
# must be put back by rz::ProcessState::reset() in src/scenes/ProcessState.cpp, so the tests
# and benchmarks that start one app after another in a process see a new process each time.
# Exit status 1 naming each field the reset leaves out.
cd "$(dirname "$0")/.." || exit 2
reset=src/scenes/ProcessState.cpp
status=0
for header in $(git ls-files -- 'src/*.h'); do
  class=$(basename "$header" .h)
  # `static inline Type name = ...;` or `static inline Type name;`, not a function.
  for field in $(sed -nE 's/^[[:space:]]*static inline [^(=;]*[[:space:]*&]([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*(=[^(]*)?;.*/\1/p' \
                   "$header"); do
    if ! grep -qE "(^|[^A-Za-z0-9_])$class::$field([^A-Za-z0-9_]|$)" "$reset"; then
      echo "process state: $header: $class::$field is not reset in $reset"
      status=1
    fi
  done
done
[ $status = 0 ] && echo "process state: ok"
exit $status
