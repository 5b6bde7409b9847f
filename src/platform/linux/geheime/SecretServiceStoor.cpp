// glib before Qt: Qt's `signals` keyword breaks glib's headers.
#include <libsecret/secret.h>

#include "SecretServiceStoor.h"

#include <memory>
#include <utility>

namespace brenvala {
namespace {

const SecretSchema *skema()
{
    // Items are stored and searched under this schema. Its name takes part in the match, so
    // changing it or the attribute would leave secrets already kept unfound.
    static const SecretSchema s = {
        "za.brenvala.Geheim",
        SECRET_SCHEMA_NONE,
        {{"naam", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &s;
}

// Drops the reference a libsecret call hands over; unique_ptr skips the deleter for null, so a
// failed call needs no check here.
struct GObjectWeg {
    void operator()(gpointer p) const { g_object_unref(p); }
};
template <typename T>
using Eie = std::unique_ptr<T, GObjectWeg>;

struct HashWeg {
    void operator()(GHashTable *h) const { g_hash_table_unref(h); }
};

std::unique_ptr<GHashTable, HashWeg> eienskappe(const QByteArray &naam)
{
    // The table frees its keys and values with g_free, so both must be g_strdup copies.
    GHashTable *h = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    g_hash_table_insert(h, g_strdup("naam"), g_strdup(naam.constData()));
    return std::unique_ptr<GHashTable, HashWeg>(h);
}

// The default collection when it exists and is unlocked; nothing otherwise.
Eie<SecretCollection> oopVersameling()
{
    GError *fout = nullptr;
    Eie<SecretService> diens(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &fout));
    // The pointer is set back to null because it is used for the next call, and GLib wants it
    // clear on entry.
    if (fout)
        g_error_free(std::exchange(fout, nullptr));
    if (!diens)
        return nullptr;
    Eie<SecretCollection> v(secret_collection_for_alias_sync(diens.get(), SECRET_COLLECTION_DEFAULT,
                                                             SECRET_COLLECTION_NONE, nullptr, &fout));
    if (fout)
        g_error_free(fout);
    // A locked collection is treated as absent; it is not asked to unlock.
    if (!v || secret_collection_get_locked(v.get()))
        return nullptr;
    return v;
}

// Every item under `naam` in the unlocked default collection, each owned by the list;
// `misluk`, when given, tells whether the search itself failed.
GList *soek(SecretCollection *v, const QByteArray &naam, SecretSearchFlags vlae, bool *misluk = nullptr)
{
    GError *fout = nullptr;
    auto h = eienskappe(naam);
    GList *lys = secret_collection_search_sync(
        v, skema(), h.get(), static_cast<SecretSearchFlags>(vlae | SECRET_SEARCH_ALL), nullptr, &fout);
    // An empty GList is a null pointer, so the list alone cannot tell "no match" from a failed
    // search.
    if (misluk)
        *misluk = fout != nullptr;
    if (fout)
        g_error_free(fout);
    return lys;
}

} // namespace

bool SecretServiceStoor::stoor(const QString &naam, const QString &waarde)
{
    const auto v = oopVersameling();
    if (!v)
        return false;
    const QByteArray n = naam.toUtf8();
    const QByteArray w = waarde.toUtf8();
    auto h = eienskappe(n);
    SecretValue *geheim = secret_value_new(w.constData(), w.size(), "text/plain");
    GError *fout = nullptr;
    // With the replace flag an item with the same attributes is overwritten, so storing a name
    // again updates its secret.
    Eie<SecretItem> item(secret_item_create_sync(v.get(), skema(), h.get(), n.constData(), geheim,
                                                 SECRET_ITEM_CREATE_REPLACE, nullptr, &fout));
    // Released before the error check, so that both ways out have given up the reference.
    secret_value_unref(geheim);
    if (fout) {
        g_error_free(fout);
        return false;
    }
    return item != nullptr;
}

// Returns the first secret that can be read. No match gives no value with geweier false; a match
// that is locked or has no secret gives no value with geweier true, as do a failed search and an
// unavailable collection.
GeheimeStoor::Antwoord SecretServiceStoor::vra(const QString &naam)
{
    const auto v = oopVersameling();
    if (!v)
        return {std::nullopt, true};
    bool fout = false;
    GList *lys = soek(v.get(), naam.toUtf8(), SECRET_SEARCH_LOAD_SECRETS, &fout);
    Antwoord uit;
    uit.geweier = fout;
    for (GList *l = lys; l && !uit.waarde; l = l->next) {
        auto *item = static_cast<SecretItem *>(l->data);
        // A locked item is there but not given.
        if (secret_item_get_locked(item)) {
            uit.geweier = true;
            continue;
        }
        // The secret comes with a reference of its own, released once the text has been copied
        // into the QString.
        if (SecretValue *geheim = secret_item_get_secret(item)) {
            gsize lengte = 0;
            const gchar *data = secret_value_get(geheim, &lengte);
            uit.waarde = QString::fromUtf8(data, static_cast<qsizetype>(lengte));
            secret_value_unref(geheim);
        } else {
            uit.geweier = true;
        }
    }
    // A readable item outweighs refusals met before it: a locked item followed by an open one
    // gives the open one's value.
    if (uit.waarde)
        uit.geweier = false;
    g_list_free_full(lys, g_object_unref);
    return uit;
}

// Deletes every match, duplicates included. Nothing is reported to the caller: an unavailable
// collection ends the call, and an item that cannot be deleted does not stop the rest.
void SecretServiceStoor::vee(const QString &naam)
{
    const auto v = oopVersameling();
    if (!v)
        return;
    GList *lys = soek(v.get(), naam.toUtf8(), SECRET_SEARCH_NONE);
    for (GList *l = lys; l; l = l->next) {
        // A fresh pointer for each item, since the one before may have been freed.
        GError *fout = nullptr;
        secret_item_delete_sync(static_cast<SecretItem *>(l->data), nullptr, &fout);
        if (fout)
            g_error_free(fout);
    }
    g_list_free_full(lys, g_object_unref);
}

// laaiSecretService looks this function up by name; the caller owns the new store.
GeheimeStoor *brenvala_maak_secret_service()
{
    return new SecretServiceStoor;
}

} // namespace brenvala
