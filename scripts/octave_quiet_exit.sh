#!/bin/bash
# Runs a command (Octave) and removes from its error output exactly the line
# "error: ignoring const execution_exception& while preparing to exit",
# which Octave 7.3 prints at exit without anything having gone wrong.
# Standard output is left alone; the command's exit code is kept.
set -o pipefail
{ "$@" 2>&1 1>&3 3>&- | sed '/^error: ignoring const execution_exception& while preparing to exit$/d' 1>&2; } 3>&1
