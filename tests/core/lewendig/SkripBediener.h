#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace brenvala::test {

// A loopback HTTP server whose answers a test writes: every request is recorded and
// answered by the current handler. It runs on a thread of its own.
class SkripBediener
{
public:
    struct Versoek {
        std::string metode;
        std::string pad;
        std::string na; // the "na" query value, if any
        std::map<std::string, std::string> koppe;
        std::string liggaam;
        bool het(const std::string &kop) const { return koppe.count(kop) > 0; }
    };
    using Antwoord = std::pair<int, std::string>;
    using Hanteerder = std::function<Antwoord(const Versoek &)>;

    explicit SkripBediener(Hanteerder h);
    ~SkripBediener();

    QString basis() const;
    void stel(Hanteerder h);
    std::vector<Versoek> versoeke() const;
    size_t aantal() const;

private:
    struct Binne;
    std::unique_ptr<Binne> d;
};

} // namespace brenvala::test
