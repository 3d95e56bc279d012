// The dispatcher's cost on large edits: a script that reads a whole 64 MiB document with OP_READ
// and writes it back journalled with OP_OVERWRITE, against the same read and overwrite made
// directly on the stream. The figure is the script's median time over the direct one.
#pragma once

void ScriptOverwriteWorkload();
