#pragma once
// The class album's pages (still to be written).
#include "shell/placeholder.h"

namespace shell {
class Starter;
}

namespace album {
class Disavventure : public shell::PlaceholderPage<shell::Starter> {};
class FutShow1 : public shell::PlaceholderPage<Disavventure> {};
class Artech1 : public shell::PlaceholderPage<Disavventure> {};
class Dolphin : public shell::PlaceholderPage<Artech1> {};
class Quotidiano : public shell::PlaceholderPage<Disavventure> {};
class Okkupaz97 : public shell::PlaceholderPage<Quotidiano> {};
class compit_funz : public shell::PlaceholderPage<Quotidiano> {};
class imax2 : public shell::PlaceholderPage<Quotidiano> {};
}  // namespace album
