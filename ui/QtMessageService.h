#pragma once

#include "core/MessageService.h"

// The program's messages as modal message boxes over the active window: an error or an
// information icon with one OK button, an error offering another attempt with Yes and No,
// or a question about unsaved changes with Save, Discard and Cancel.
class TQtMessageService : public TMessageService {
public:
    void Error(const QString& text) override;
    void Information(const QString& text) override;
    bool YesNo(const QString& text) override;
    TUnsavedChoice SaveDiscardCancel(const QString& text) override;
};
