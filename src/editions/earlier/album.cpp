#include "editions/earlier/album.h"

namespace earlier {

void RegisterAlbum(forms::Program&) {}

}  // namespace earlier
