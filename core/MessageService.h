#pragma once

#include <QList>
#include <QString>

// The answers to unsaved changes: save them first, go on without them, or stop what was asked.
enum class TUnsavedChoice { Save, Discard, Cancel };

// Every modal message of the program goes through one service, handed to whatever may have
// something to tell. The window is given a message-box implementation; tests and the
// command-line tool use the recording one, so nothing ever blocks on a dialog.
class TMessageService {
public:
    virtual ~TMessageService() = default;
    virtual void Error(const QString& text) = 0;
    virtual void Information(const QString& text) = 0;
    // An error that offers another attempt, with Yes and No buttons; true for Yes.
    virtual bool YesNo(const QString& text) = 0;
    // A question about unsaved changes, with Save, Discard and Cancel buttons.
    virtual TUnsavedChoice SaveDiscardCancel(const QString& text) = 0;
};

enum class TMessageKind { Error, Information, YesNo, SaveDiscardCancel };

struct TShownMessage {
    TMessageKind Kind;
    QString Text;
    bool operator==(const TShownMessage&) const = default;
};

// Keeps every message in order; questions are answered with YesNoAnswer and UnsavedAnswer.
class TRecordingMessages : public TMessageService {
public:
    void Error(const QString& text) override { Shown.append({TMessageKind::Error, text}); }
    void Information(const QString& text) override {
        Shown.append({TMessageKind::Information, text});
    }
    bool YesNo(const QString& text) override {
        Shown.append({TMessageKind::YesNo, text});
        return YesNoAnswer;
    }
    TUnsavedChoice SaveDiscardCancel(const QString& text) override {
        Shown.append({TMessageKind::SaveDiscardCancel, text});
        return UnsavedAnswer;
    }

    QStringList Texts() const {
        QStringList texts;
        for (const TShownMessage& m : Shown)
            texts.append(m.Text);
        return texts;
    }

    QList<TShownMessage> Shown;
    bool YesNoAnswer = false;
    TUnsavedChoice UnsavedAnswer = TUnsavedChoice::Cancel;
};
