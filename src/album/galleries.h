#pragma once
// The picture galleries of the album, each opened from its album page.
#include "album/picture_stepper.h"

namespace album {

// The trip to the technology fair in Bologna.
class FutShow_Image : public PictureStepper {
public:
    FutShow_Image();
    Image& ima = Picture;
};

// The multimedia exhibition.
class artec_image : public PictureStepper {
public:
    artec_image();
    Image& ima = Picture;
};

// The exhibition's attraction, with a caption for each picture.
class dolph_image : public PictureStepper {
public:
    dolph_image();
    Image& ima = Picture;
};

// Daily life: physical education.
class Mom_edfisica : public PictureStepper {
public:
    Mom_edfisica();
    Image& ima = Picture;
};

// Daily life: the electronics lab.
class Mom_elettr : public PictureStepper {
public:
    Mom_elettr();
    Image& axe = Picture;
};

// Daily life: having fun.
class Mom_Divert : public PictureStepper {
public:
    Mom_Divert();
    Image& lax = Picture;
};

// Daily life: studying.
class Mom_studio : public PictureStepper {
public:
    Mom_studio();
    Image& axe = Picture;
};

}  // namespace album
