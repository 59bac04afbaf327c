// Spelling: Tools > MS Word Speller sends the document through the "Word.Basic"
// automation object (our own, with the editor's spelling dialog) by way of the
// clipboard; Tools > Other Speller starts the speller program the user chose,
// on the saved file; Tools > Select Speller chooses that program.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace corvel {

class Dictionary;
class FeatureHost;
class SpellSession;

class SpellerCommands : public QObject {
    Q_OBJECT
public:
    explicit SpellerCommands(FeatureHost& host);

    void wordSpeller();
    void otherSpeller();
    void selectSpeller();

    // The dictionary for a page whose html element has this language (may be
    // empty); null when there is none. Enchant's in the program.
    std::function<std::unique_ptr<Dictionary>(const QString& pageLanguage)> openDictionary;
    // Runs the spelling dialog over a session: true when the check went to
    // the end, false when the user cancelled.
    std::function<bool(SpellSession&)> spellingDialog;

private:
    bool startSpeller(const QString& program);

    FeatureHost& host_;
    // The speller dialog's file name, kept between calls.
    QString pickedFile_;
};

} // namespace corvel
