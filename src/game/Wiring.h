#pragma once

namespace tavrenn {

/// Supplies every narrow interface through which the models, the commands and the toolkit reach
/// what lies above them. Once, at start-up, after the stores are filled and the screen is built.
void connectPorts();

} // namespace tavrenn
