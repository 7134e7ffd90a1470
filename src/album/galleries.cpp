/*
 * Sets up the album's seven picture windows, each from one Gallery value. A Gallery holds a
 * window's caption, client and box sizes, the spot's position, its picture file names, optional
 * captions and links, the back label's top and colors, and three flags. Each window class at the
 * end passes its Gallery to PictureStepper and adds nothing else, so the windows differ only in
 * these values. The file-name arrays and Gallery constants sit at namespace scope, so they last
 * for the whole run.
 */
#include "album/galleries.h"

namespace album {

namespace {

// All seven galleries use this fixed dialog border.
constexpr BorderStyle kDialog = BorderStyle::FixedDialog;

// The fair gallery has fifteen file names; the gym, lab, fun and study arrays below hold three,
// three, four and nine.
constexpr const char* kFair[] = {"fut1.bmp",  "fut2.bmp",  "fut3.bmp",  "fut4.bmp",  "fut5.bmp",
                                 "fut6.bmp",  "fut7.bmp",  "fut8.bmp",  "fut9.bmp",  "fut10.bmp",
                                 "fut11.bmp", "fut12.bmp", "fut13.bmp", "fut14.bmp", "fut15.bmp"};
constexpr const char* kGym[] = {"fISICA1.bmp", "fISICA2.bmp", "fISICA3.bmp"};
constexpr const char* kLab[] = {"elettr1.bmp", "elettr2.bmp", "elettr3.bmp"};
constexpr const char* kFun[] = {"divert1.bmp", "divert2.bmp", "divert3.bmp", "divert4.bmp"};
constexpr const char* kStudy[] = {"studio1.bmp", "studio2.bmp", "studio3.bmp", "studio4.bmp", "studio5.bmp",
                                  "studio6.bmp", "studio7.bmp", "studio8.bmp", "studio9.bmp"};

// Captions and Links are left empty here and in the next four galleries; only the exhibition and
// attraction galleries set Links, and only the attraction gallery sets Captions.
const Gallery kFairGallery{
    .Caption = "Le Immagini della Gita al FuturShow di Bologna.....", .ClientWidth = 8505, .ClientHeight = 5565,
    .BorderStyle = kDialog, .BoxWidth = 8535, .BoxHeight = 5535, .SpotLeft = 7920, .SpotTop = 5040,
    .Pictures = kFair, .Captions = {}, .Links = {}, .FirstIconDesigned = true, .FirstIconOnActivation = false,
    .BackTop = 5225, .BackColor = BrightGreen, .BackHighlight = Red, .WindowResets = false};

// Of the first five galleries, only this one sets WindowResets; the exhibition and attraction
// galleries set it as well.
const Gallery kGymGallery{
    .Caption = "Momenti di Educazione Fisica.....", .ClientWidth = 7965, .ClientHeight = 5460,
    .BorderStyle = kDialog, .BoxWidth = 8040, .BoxHeight = 5520, .SpotLeft = 7440, .SpotTop = 4920,
    .Pictures = kGym, .Captions = {}, .Links = {}, .FirstIconDesigned = true, .FirstIconOnActivation = false,
    .BackTop = 5150, .BackColor = BrightGreen, .BackHighlight = White, .WindowResets = true};

// The lab and fun galleries set FirstIconOnActivation without FirstIconDesigned; the fair and gym
// galleries do the reverse, and the study gallery sets both.
const Gallery kLabGallery{
    .Caption = "Momenti di Elettronica.....", .ClientWidth = 8640, .ClientHeight = 5595,
    .BorderStyle = kDialog, .BoxWidth = 8640, .BoxHeight = 5730, .SpotLeft = 8040, .SpotTop = 5040,
    .Pictures = kLab, .Captions = {}, .Links = {}, .FirstIconDesigned = false, .FirstIconOnActivation = true,
    .BackTop = 5280, .BackColor = BrightGreen, .BackHighlight = White, .WindowResets = false};

const Gallery kFunGallery{
    .Caption = "Momenti di Divertimento....", .ClientWidth = 8400, .ClientHeight = 5550,
    .BorderStyle = kDialog, .BoxWidth = 8610, .BoxHeight = 5640, .SpotLeft = 7800, .SpotTop = 5040,
    .Pictures = kFun, .Captions = {}, .Links = {}, .FirstIconDesigned = false, .FirstIconOnActivation = true,
    .BackTop = 5240, .BackColor = BrightGreen, .BackHighlight = Red, .WindowResets = false};

// This is the only gallery whose back label is blue rather than bright green or magenta.
const Gallery kStudyGallery{
    .Caption = "Momenti di Vita Quotidiana dedicata allo Studio.....", .ClientWidth = 8160, .ClientHeight = 5460,
    .BorderStyle = kDialog, .BoxWidth = 8640, .BoxHeight = 5850, .SpotLeft = 7560, .SpotTop = 4920,
    .Pictures = kStudy, .Captions = {}, .Links = {}, .FirstIconDesigned = true, .FirstIconOnActivation = true,
    .BackTop = 5140, .BackColor = Blue, .BackHighlight = Red, .WindowResets = false};

// This gallery has the same sizes, spot, back label and colors as the attraction gallery below;
// the two differ only in caption, pictures, captions and links.
const Gallery kExhibitionGallery{
    .Caption = "Immagini di MediaRtech....", .ClientWidth = 7965, .ClientHeight = 5565,
    .BorderStyle = kDialog, .BoxWidth = 7335, .BoxHeight = 4935, .SpotLeft = 6720, .SpotTop = 5170,
    .Pictures = kExhibition, .Captions = {}, .Links = kExhibitionLinks, .FirstIconDesigned = false,
    .FirstIconOnActivation = false, .BackTop = 5170, .BackColor = Magenta, .BackHighlight = White,
    .WindowResets = true};

// The design caption is replaced by the first picture's before the window shows.
const Gallery kAttractionGallery{
    .Caption = "Immagini del Dolphins.....", .ClientWidth = 7965, .ClientHeight = 5565,
    .BorderStyle = kDialog, .BoxWidth = 7335, .BoxHeight = 4935, .SpotLeft = 6720, .SpotTop = 5170,
    .Pictures = kAttraction, .Captions = kAttractionCaptions, .Links = kAttractionLinks,
    .FirstIconDesigned = false, .FirstIconOnActivation = false, .BackTop = 5170, .BackColor = Magenta,
    .BackHighlight = White, .WindowResets = true};

}  // namespace

// Each constructor only picks its Gallery; all stepping is done by PictureStepper.
FutShow_Image::FutShow_Image() : PictureStepper(kFairGallery) {}
artec_image::artec_image() : PictureStepper(kExhibitionGallery) {}
dolph_image::dolph_image() : PictureStepper(kAttractionGallery) {}
Mom_edfisica::Mom_edfisica() : PictureStepper(kGymGallery) {}
Mom_elettr::Mom_elettr() : PictureStepper(kLabGallery) {}
Mom_Divert::Mom_Divert() : PictureStepper(kFunGallery) {}
Mom_studio::Mom_studio() : PictureStepper(kStudyGallery) {}

}  // namespace album
