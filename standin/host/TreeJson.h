#pragma once

// A configuration as JSON. Each object is
//
//     {"kind": "f_source", "id": 1, "linksTo": [2], "properties": {...}, "children": [...]}
//
// "kind" comes first and the rest is optional: only the target of a link has an "id", and only the
// properties that differ from their initial value are written.

#include "standin/host/ObjectTree.h"

#include <QIODevice>

namespace standin {

void writeJson(const ObjectTree &tree, QIODevice &device);
/// Fills a new tree. Gives what is wrong with the text, or nothing.
QString readJson(QIODevice &device, ObjectTree &tree);

} // namespace standin
