#pragma once
// The picture galleries (still to be written).
#include "shell/placeholder.h"

namespace album {
class FutShow_Image : public shell::PlaceholderPopUp {
public:
    FutShow_Image() : PlaceholderPopUp("FutShow_Image") {}
};
class artec_image : public shell::PlaceholderPopUp {
public:
    artec_image() : PlaceholderPopUp("artec_image") {}
};
class dolph_image : public shell::PlaceholderPopUp {
public:
    dolph_image() : PlaceholderPopUp("dolph_image") {}
};
class Mom_edfisica : public shell::PlaceholderPopUp {
public:
    Mom_edfisica() : PlaceholderPopUp("Mom_edfisica") {}
};
class Mom_elettr : public shell::PlaceholderPopUp {
public:
    Mom_elettr() : PlaceholderPopUp("Mom_elettr") {}
};
class Mom_Divert : public shell::PlaceholderPopUp {
public:
    Mom_Divert() : PlaceholderPopUp("Mom_Divert") {}
};
class Mom_studio : public shell::PlaceholderPopUp {
public:
    Mom_studio() : PlaceholderPopUp("Mom_studio") {}
};
}  // namespace album
