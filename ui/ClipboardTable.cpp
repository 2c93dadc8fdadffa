/*
 * Puts a copied table on the clipboard in two formats at once, so a paste can take whichever one
 * its target accepts.
 */
#include "ui/ClipboardTable.h"

#include "pages/selection/CopiedTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void PutOnClipboard(const TCopiedTable& Table) {
    if (Table.IsEmpty())
        return;
    auto* data = new QMimeData;
    data->setText(Table.TabSeparated());
    data->setHtml(Table.Html());
    // The clipboard takes the data over.
    QGuiApplication::clipboard()->setMimeData(data);
}
