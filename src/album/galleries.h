#pragma once
// The picture galleries of the album, each opened from its album page.
#include "album/picture_stepper.h"

namespace album {

// The pictures of the exhibition and of its attraction, and the " Avanza..."
// links that step through them, for every build that shows these galleries.
// The exhibition's order is the order in which its links were chained, not
// the numbers of the files.
inline constexpr const char* kExhibition[] = {"tec4.bmp", "tec5.bmp", "tec2.bmp", "tec1.bmp", "tec3.bmp",
                                              "tec6.bmp", "tec7.bmp", "tec8.bmp", "tec9.bmp", "tec10.bmp"};
inline constexpr ChainLink kExhibitionLinks[] = {
    {6720, 5170, Red},         {120, 5040, BrightGreen},  {1560, 5040, BrightGreen}, {3000, 5040, Red},
    {4440, 5040, BrightGreen}, {5640, 5040, BrightGreen}, {120, 4440, BrightGreen},  {1440, 4440, Red},
    {2760, 4440, BrightGreen}, {4080, 4320, Red},
};

inline constexpr const char* kAttraction[] = {"dolph1.bmp", "dolph2.bmp", "dolph3.bmp", "dolph4.bmp", "dolph5.bmp"};
inline constexpr const char* kAttractionCaptions[] = {
    "Morvino nevilo in Preparazione.....", "Marvezzi in Preparazione.....", "Morvino pronto al Lancio.....",
    "Marvezzi in Esecuzione.....", "L'ingegnere Americano e la sua Assistente.....",
};
inline constexpr ChainLink kAttractionLinks[] = {
    {6720, 5170, BrightGreen}, {120, 5040, BrightGreen}, {1560, 5040, BrightGreen},
    {3000, 5040, Red, Yellow}, {4440, 5040, BrightGreen},
};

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
