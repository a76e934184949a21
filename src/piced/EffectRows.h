#pragma once
// The rows of an effect split over threads. Every row of an effect is computed
// from the source array alone, so the result is the same byte for byte
// whatever the number of threads.
#include <functional>

namespace dw {

struct DIBRoutineArgs;

// The threads the effects use: 0 (the default) takes one per core.
void setEffectThreads(int threads);
int effectThreads();

// Calls rowFn(y) once for each row first..last (inclusive), the rows split into
// bands over the threads when the work pays for them (rowBytes: the bytes a row
// touches). The calling thread reports the share of rows done on the editor's
// progress bar when the effect shows progress.
void forEachRow(const DIBRoutineArgs& args, int first, int last, int rowBytes, const std::function<void(int)>& rowFn);

}  // namespace dw
