// Rich text: any markup lays out into characters of a finite size.
#include "platform/canvas/RichText.h"

#include <cmath>

#include "tests/fuzz/FuzzTarget.h"

FUZZ_TARGET(text) {
    NeedApplication();
    for (const RichCharacter& character : ParseRichText(text, 40))
        if (!std::isfinite(character.size)) Wrong("A character has no finite size");
}
