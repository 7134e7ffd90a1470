#pragma once
#include <memory>
#include <string>

namespace forms {

class PictureData;  // decoded by the view

// A picture as a window holds it. Empty when nothing could be loaded.
struct Picture {
    std::string Source;  // asset path or file name, for diagnostics and tests
    std::shared_ptr<const PictureData> Data;
    int PixelWidth = 0;
    int PixelHeight = 0;
    bool Empty() const { return !Data; }
};

// A picture stored with the program ("shell/title.svg"); empty, with a line on
// stderr, if there is none by that name.
Picture StoredPicture(const std::string& asset);
// A picture file named by bare name, from the current directory; empty, with a
// line on stderr, when it is missing or cannot be decoded.
Picture LoadPicture(const std::string& name);

}  // namespace forms
