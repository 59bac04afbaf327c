/*
 * Open a spelling dictionary through Enchant for the Dictionary interface of spell sessions.
 * OpenEnchantDictionary creates a broker, lists the installed dictionary tags, picks one with
 * ChooseDictionary from the page's language and the system locale, and requests it. On success the
 * broker and dictionary pass to an EnchantDictionary, which frees both when it is destroyed; on
 * failure the broker is freed at once.
 */
#include "tools/enchant_dictionary.h"

#include <QLocale>

#include <enchant.h>

namespace corvel {

namespace {

class EnchantDictionary : public Dictionary {
public:
    EnchantDictionary(EnchantBroker* broker, EnchantDict* dict) : broker_(broker), dict_(dict) {}
    ~EnchantDictionary() override
    {
        // The dictionary comes from the broker, so it is freed before the broker.
        enchant_broker_free_dict(broker_, dict_);
        enchant_broker_free(broker_);
    }
    EnchantDictionary(const EnchantDictionary&) = delete;
    EnchantDictionary& operator=(const EnchantDictionary&) = delete;

    bool check(const QString& word) override
    {
        const QByteArray utf8 = word.toUtf8();
        // Enchant returns 0 when the word is in the dictionary; the length is given, so the UTF-8
        // needs no terminator.
        return enchant_dict_check(dict_, utf8.constData(), utf8.size()) == 0;
    }

    QStringList suggest(const QString& word) override
    {
        const QByteArray utf8 = word.toUtf8();
        size_t count = 0;
        char** list = enchant_dict_suggest(dict_, utf8.constData(), utf8.size(), &count);
        QStringList suggestions;
        for (size_t k = 0; k < count; ++k)
            suggestions << QString::fromUtf8(list[k]);
        // The list Enchant returns belongs to it and goes back through the dictionary once it is
        // copied into QStrings.
        if (list)
            enchant_dict_free_string_list(dict_, list);
        return suggestions;
    }

    void add(const QString& word) override
    {
        const QByteArray utf8 = word.toUtf8();
        enchant_dict_add(dict_, utf8.constData(), utf8.size());
    }

private:
    EnchantBroker* broker_;
    EnchantDict* dict_;
};

// Called by enchant_broker_list_dicts once per installed dictionary; only the language tag is
// kept, and the provider name, description and file are ignored.
void CollectTag(const char* tag, const char*, const char*, const char*, void* data)
{
    static_cast<QStringList*>(data)->append(QString::fromUtf8(tag));
}

} // namespace

std::unique_ptr<Dictionary> OpenEnchantDictionary(const QString& pageLanguage)
{
    EnchantBroker* broker = enchant_broker_init();
    if (!broker)
        return nullptr;
    // Debian puts aspell first; hunspell's dictionaries are the ones installed here.
    enchant_broker_set_ordering(broker, "*", "hunspell,aspell");
    QStringList installed;
    enchant_broker_list_dicts(broker, CollectTag, &installed);
    const QString tag = ChooseDictionary(pageLanguage, QLocale::system().name(), installed);
    EnchantDict* dict = tag.isEmpty() ? nullptr : enchant_broker_request_dict(broker, tag.toUtf8().constData());
    if (!dict) {
        // The broker would otherwise leak, since no EnchantDictionary takes it over.
        enchant_broker_free(broker);
        return nullptr;
    }
    return std::make_unique<EnchantDictionary>(broker, dict);
}

} // namespace corvel
