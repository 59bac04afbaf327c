// Spelling dictionaries from Enchant, hunspell's preferred for every
// language. Built into the window library: the logic library links QtCore only.
#pragma once

#include "tools/spell_session.h"

#include <memory>

namespace corvel {

// The dictionary for a page whose html element has `pageLanguage` (may be
// empty): see ChooseDictionary(). Null when Enchant has none to offer.
std::unique_ptr<Dictionary> OpenEnchantDictionary(const QString& pageLanguage);

} // namespace corvel
