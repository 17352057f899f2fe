#pragma once

#include <QIcon>
#include <QString>

class QFrame;
class QStyle;

namespace lumadex {

class ClickableLabel;

// The picture of a browser toolbar button by its key: the style's arrows, stop and reload signs; a drawn house
// and magnifying glass for Home and Search.
QIcon toolbarIcon(const QString& key, const QStyle* style);

// A one-line label that opens a page of ours when clicked.
ClickableLabel* promoLabel(const QString& text, const char* name);

// The banner strip across the top of the glossary window.
QFrame* buildBanner();

} // namespace lumadex
