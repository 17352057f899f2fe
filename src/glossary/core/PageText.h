#pragma once

#include <QByteArray>
#include <QString>

namespace lumadex {

// The readable text of an HTML page: no tags, scripts or styles; entities decoded; white space collapsed.
QString plainTextOfPage(const QString& html);

// The page as the web view gets it, with two elements put at the very top of its head:
// - a policy that forbids scripts and lets the page load nothing but lumadex: addresses (stylesheets, pictures,
//   frames, media, fonts, prefetches), since entries may come from a stranger's update file: showing a page must not
//   tell anyone on the network that it was read. Inline styles stay; what they fetch is held to the same rule;
// - the base address "lumadex:/". The web engine reads "lumadex:glossary/x" in a page as relative to the page's own
//   folder; against this base the links of every entry lead where they say.
QByteArray prepareServedPage(const QByteArray& html);

} // namespace lumadex
