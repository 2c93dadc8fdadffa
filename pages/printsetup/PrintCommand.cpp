/*
 * Runs the print setup for the command-line tool and, on OK, writes the report with the choice.
 * The language store is put back afterwards, however the function is left.
 */
#include "pages/printsetup/PrintCommand.h"

#include "pages/printsetup/PrintSetupController.h"
#include "texts/Language.h"

namespace {

// Puts the store's language and loaded page back when it goes out of scope, however the
// scope is left.
class TRestoreLanguage {
public:
    explicit TRestoreLanguage(TLanguage& Store)
        : Store(Store), Language(Store.GetLanguageType()), Page(Store.GetLastLanguagePage()) {}
    // The destructor also runs when Execute or WriteReport throws out of the scope, so the store
    // does not stay in the report language.
    ~TRestoreLanguage() {
        Store.SetLanguageType(Language);
        Store.LoadPage(Page);
    }
    // Not copyable, since a copy would restore the store a second time.
    TRestoreLanguage(const TRestoreLanguage&) = delete;
    TRestoreLanguage& operator=(const TRestoreLanguage&) = delete;

    TLanguageType SavedLanguage() const { return Language; }

private:
    TLanguage& Store;
    const TLanguageType Language;
    const TLanguagePageType Page;
};

} // namespace

void RunPrintCommand(TLanguage& Store, TPrintSetupController& PrintSetup,
                     const std::function<void(const TPrintSetupChoice&)>& WriteReport) {
    const TRestoreLanguage restore(Store);
    // The language is read before Execute switches the store, so the dialog's language names are
    // worded in the window's language.
    PrintSetup.WindowLanguage = restore.SavedLanguage();
    // On Cancel nothing is written, although Execute has already stored the choices.
    if (const std::optional<TPrintSetupChoice> choice = PrintSetup.Execute(Store))
        WriteReport(*choice);
}
