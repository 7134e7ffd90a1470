#pragma once
#include "shell/placeholder.h"
#include "shell/starter.h"

namespace shell {
class Requisiti : public PlaceholderPage<Starter> {};
class produzione : public PlaceholderPage<Starter> {};
class Thanks : public PlaceholderPage<Starter> {};
class Bombe : public PlaceholderPopUp {
public:
    Bombe() : PlaceholderPopUp("Le Bombe e le Cavolate di Tutto l'anno....") {}
};
}  // namespace shell
