#pragma once

namespace zl::printing {

class PrintSystem;

// The print system of the module that comes with the program: loaded at the
// first call and kept, with the module, to the end; the same one afterwards.
// An installed program takes the module installed with it (the library
// folder's zelvo-e-lettere folder, found from the program's own folder); a
// program run from the build tree takes the one built there. May be called on
// any thread. Throws RuntimeError (Kind::Print) when the module is missing or
// cannot be used; the next call tries again.
PrintSystem& LoadPrintSystem();

}  // namespace zl::printing
