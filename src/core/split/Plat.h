#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace brenvala {

// A sorted set of distinct values in one flat array, read like std::set (and made from one):
// walking it touches contiguous memory, where a tree chases a pointer per value.
template <typename T>
class PlatStel
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    PlatStel() = default;
    PlatStel(std::initializer_list<T> waardes)
    {
        for (const T &w : waardes)
            insert(w);
    }
    PlatStel(const std::set<T> &stel) : m_waardes(stel.begin(), stel.end()) {}

    // False when the value was there already.
    bool insert(const T &w)
    {
        if (m_waardes.empty() || m_waardes.back() < w) {
            m_waardes.push_back(w);
            return true;
        }
        const auto plek = std::lower_bound(m_waardes.begin(), m_waardes.end(), w);
        if (*plek == w)
            return false;
        m_waardes.insert(plek, w);
        return true;
    }
    // The number of values removed (0 or 1).
    size_t erase(const T &w)
    {
        const auto plek = std::lower_bound(m_waardes.begin(), m_waardes.end(), w);
        if (plek == m_waardes.end() || *plek != w)
            return 0;
        m_waardes.erase(plek);
        return 1;
    }
    bool contains(const T &w) const { return std::binary_search(m_waardes.begin(), m_waardes.end(), w); }
    size_t count(const T &w) const { return contains(w) ? 1 : 0; }
    // For callers that keep picks as a std::set.
    operator std::set<T>() const { return std::set<T>(m_waardes.begin(), m_waardes.end()); }

    const_iterator begin() const { return m_waardes.begin(); }
    const_iterator end() const { return m_waardes.end(); }
    size_t size() const { return m_waardes.size(); }
    bool empty() const { return m_waardes.empty(); }

    friend bool operator==(const PlatStel &, const PlatStel &) = default;

private:
    std::vector<T> m_waardes;
};

// A map sorted by key in one flat array of pairs, read like std::map (and made from one).
template <typename K, typename V>
class PlatKaart
{
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    PlatKaart() = default;
    // Like std::map, the first pair of a key counts.
    PlatKaart(std::initializer_list<value_type> pare)
    {
        for (const auto &[k, v] : pare)
            if (find(k) == end())
                (*this)[k] = v;
    }
    PlatKaart(const std::map<K, V> &kaart) : m_pare(kaart.begin(), kaart.end()) {}

    V &operator[](const K &k)
    {
        if (m_pare.empty() || m_pare.back().first < k)
            return m_pare.emplace_back(k, V{}).second;
        auto plek = std::lower_bound(m_pare.begin(), m_pare.end(), k,
                                     [](const value_type &p, const K &sleutel) { return p.first < sleutel; });
        if (plek->first != k)
            plek = m_pare.insert(plek, value_type{k, V{}});
        return plek->second;
    }
    const_iterator find(const K &k) const
    {
        const auto plek = std::lower_bound(m_pare.begin(), m_pare.end(), k,
                                           [](const value_type &p, const K &sleutel) { return p.first < sleutel; });
        return plek != m_pare.end() && plek->first == k ? plek : m_pare.end();
    }
    bool contains(const K &k) const { return find(k) != end(); }
    // The number of pairs removed (0 or 1).
    size_t erase(const K &k)
    {
        const auto plek = std::lower_bound(m_pare.begin(), m_pare.end(), k,
                                           [](const value_type &p, const K &sleutel) { return p.first < sleutel; });
        if (plek == m_pare.end() || plek->first != k)
            return 0;
        m_pare.erase(plek);
        return 1;
    }
    // For callers that keep units as a std::map.
    operator std::map<K, V>() const { return std::map<K, V>(m_pare.begin(), m_pare.end()); }

    const_iterator begin() const { return m_pare.begin(); }
    const_iterator end() const { return m_pare.end(); }
    size_t size() const { return m_pare.size(); }
    bool empty() const { return m_pare.empty(); }

    friend bool operator==(const PlatKaart &, const PlatKaart &) = default;

private:
    std::vector<value_type> m_pare;
};

} // namespace brenvala
