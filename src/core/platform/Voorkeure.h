#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <stdexcept>
#include <variant>

namespace brenvala {

// Reading a stored value with the getter of another kind (a programming error).
class TipeFout : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// A named key-value preference store. Reads go straight to the store; writes are
// queued on an editor and performed together by `apply` or `commit`.
class Voorkeure
{
public:
    // One stored value; `std::monostate` is an entry that holds no value.
    using Waarde = std::variant<std::monostate, QString, bool, qint32, qint64>;

    // One queued change: set the key to `waarde`, or remove the key.
    struct Verandering {
        enum class Soort { Stel, Verwyder };
        Soort soort = Soort::Stel;
        QString sleutel;
        Waarde waarde;
    };

    // A batch of changes. The store must outlive its editors.
    class Redigeerder
    {
    public:
        explicit Redigeerder(Voorkeure &store) : m_store(&store) {}

        Redigeerder &putString(const QString &sleutel, const std::optional<QString> &waarde);
        Redigeerder &putBoolean(const QString &sleutel, bool waarde);
        Redigeerder &putInt(const QString &sleutel, qint32 waarde);
        Redigeerder &putLong(const QString &sleutel, qint64 waarde);
        Redigeerder &remove(const QString &sleutel);

        // Performs the queued changes in order and empties the queue; false when they
        // could not be stored (then none of them is). An empty queue holds.
        [[nodiscard]] bool apply();
        // As `apply`, then makes the store durable; true when both succeeded.
        [[nodiscard]] bool commit();

    private:
        Voorkeure *m_store;
        QList<Verandering> m_tou;
    };

    Voorkeure() = default;
    Voorkeure(const Voorkeure &) = delete;
    Voorkeure &operator=(const Voorkeure &) = delete;
    virtual ~Voorkeure() = default;

    virtual std::optional<QString> getString(const QString &sleutel, const std::optional<QString> &verstek) const = 0;
    virtual bool getBoolean(const QString &sleutel, bool verstek) const = 0;
    virtual qint32 getInt(const QString &sleutel, qint32 verstek) const = 0;
    virtual qint64 getLong(const QString &sleutel, qint64 verstek) const = 0;
    virtual bool contains(const QString &sleutel) const = 0;
    // Every key, as a snapshot taken now.
    virtual QSet<QString> sleutels() const = 0;

    Redigeerder edit() { return Redigeerder(*this); }

protected:
    // Performs `veranderings` in order; false when they could not be stored (then
    // none of them is).
    [[nodiscard]] virtual bool voerUit(const QList<Verandering> &veranderings) = 0;
    // Flushes to durable storage; true when that succeeded.
    [[nodiscard]] virtual bool spoel() = 0;
};

} // namespace brenvala
