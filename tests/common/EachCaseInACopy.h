#pragma once
// Runs every case the GoogleTest filter selects in a copy of this process, made after the test
// application exists and before any case ran. Each case starts from the state a start of the
// program gives it, as if it ran alone, but without paying for a start (loading and relocating
// the libraries, a checker's set-up) once per case: under the thread checker that start costs
// ten times what most cases cost.
//
// MOSAICRY_TEST_SHARD=<i>/<n> runs the i-th of every n cases (counted from 0), so that CTest can
// spread one program's cases over its slots; GoogleTest's GTEST_TOTAL_SHARDS and
// GTEST_SHARD_INDEX deal the cases first, as GoogleTest would, and reach no copy.
// MOSAICRY_TEST_CASE_TIMEOUT bounds one case in seconds (default 600).
//
// Returns the code main returns: in a copy, what its case returned; in this process, 0 when every
// copy ran its case and ended with 0, 1 otherwise, after a line per case that did not.

inline const char *const EachCaseInACopyVariable = "MOSAICRY_TEST_EACH_CASE_IN_A_COPY";

int runEachCaseInACopy();
