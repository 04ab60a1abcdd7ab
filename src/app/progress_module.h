#pragma once

struct ProgressWindowMakers;

// The progress and class windows draw charts with Qt Charts, which every start would otherwise
// load with the OpenGL libraries it needs: some 1.2 MB of memory and 4.5 M instructions before
// the login dialog. They live in a module of their own, kvq-progress.so, loaded when the first
// of them is opened; the module takes everything else it calls from the program. Programs that
// link the windows themselves (the tests, the tools) name them here instead.
namespace ProgressModule {
void useLinked(const ProgressWindowMakers& makers);
// The linked makers, else the module's, loaded now from beside the program (the build folder)
// or from ../lib/kvq/plugins (an installed program). Throws std::runtime_error when it cannot
// be loaded.
const ProgressWindowMakers& makers();
}  // namespace ProgressModule
