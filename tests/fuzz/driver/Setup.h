#pragma once

namespace tavrenn::test::fuzz {

/// Makes a reported fault or a fixture's failed expectation end the program.
void setUp();

} // namespace tavrenn::test::fuzz
