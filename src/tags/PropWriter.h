#pragma once

#include "tags/PropNode.h"

enum class PropWrite {
    Done,
    NotAValue,    ///< the text is no value of the property's type; the host was not asked
    Refused,      ///< by the host
    DuplicateKey, ///< written and undone
};

/// Writes a typed text or the code of a chosen caption to the row's property.
PropWrite SetPropFromQString(cfgObject object, const CpropNode &node, const QString &text);
