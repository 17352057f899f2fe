#pragma once

#include <QStringListModel>

namespace lumadex {

// The term list's model: one read-only column headed "Keywords". A whole list is swapped in with one reset, so
// tens of thousands of terms fill the view at once.
class TermListModel : public QStringListModel {
    Q_OBJECT
public:
    using QStringListModel::QStringListModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

} // namespace lumadex
