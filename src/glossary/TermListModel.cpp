/*
 * Adapts QStringListModel so the term list shows a "Keywords" header and its items can be selected
 * but never edited.
 */
#include "glossary/TermListModel.h"

namespace lumadex {

QVariant TermListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QStringLiteral("Keywords");
    return QStringListModel::headerData(section, orientation, role);
}

Qt::ItemFlags TermListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Leaving out ItemIsEditable keeps the terms from being edited in the view.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace lumadex
