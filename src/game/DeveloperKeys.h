#pragma once

namespace tavrenn {

/// Carries out the developer's command of that key, if it has one. The README lists them.
void runDeveloperKey(int keyCode);

} // namespace tavrenn
