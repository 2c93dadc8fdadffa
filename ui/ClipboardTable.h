#pragma once

class TCopiedTable;

// Puts `Table` on the clipboard as tab-separated text and as an HTML table, for a paste into
// a spreadsheet's cells or a document's table. An empty table leaves the clipboard as it is.
void PutOnClipboard(const TCopiedTable& Table);
