// Checked access into game containers. An index outside the container is
// reported ("err V[%d] ( %d , %d )": index, count, element size; "err L[...]"
// for lists), the program is asked to close, and element 0 stands in so the
// current frame can finish. An empty container has no element 0: that throws.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <stdexcept>
#include <vector>

void ReportIndexError(char kind, long long index, long long count, long long elementSize);

class cIndexError : public std::out_of_range {
public:
    cIndexError() : std::out_of_range("invalid vector<T> subscript") {}
};

template <class T, class A>
T& At(std::vector<T, A>& v, long long index) {
    if (index < 0 || index >= static_cast<long long>(v.size())) {
        ReportIndexError('V', index, static_cast<long long>(v.size()), static_cast<long long>(sizeof(T)));
        if (v.empty()) throw cIndexError();
        return v[0];
    }
    return v[static_cast<size_t>(index)];
}

template <class T, class A>
const T& At(const std::vector<T, A>& v, long long index) {
    return At(const_cast<std::vector<T, A>&>(v), index);
}

template <class T, size_t N>
T& At(T (&a)[N], long long index) {
    if (index < 0 || index >= static_cast<long long>(N)) {
        ReportIndexError('V', index, static_cast<long long>(N), static_cast<long long>(sizeof(T)));
        return a[0];
    }
    return a[index];
}

template <class T, class A>
T& At(std::list<T, A>& l, long long index) {
    if (index < 0 || index >= static_cast<long long>(l.size())) {
        ReportIndexError('L', index, static_cast<long long>(l.size()), static_cast<long long>(sizeof(T)));
        if (l.empty()) throw cIndexError();
        return l.front();
    }
    return *std::next(l.begin(), static_cast<long>(index));
}

template <class T, class A>
const T& At(const std::list<T, A>& l, long long index) {
    return At(const_cast<std::list<T, A>&>(l), index);
}

// True when `index` designates an element (no report); for the places that
// test before they index.
template <class C>
bool InRange(const C& c, long long index) {
    return index >= 0 && index < static_cast<long long>(std::size(c));
}
