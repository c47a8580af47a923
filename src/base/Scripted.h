#pragma once
#include <QString>
#include <functional>
#include <utility>

// What the tests' stand-ins for a person share: while one lives it is the one in use
// (the one made last), and `fault`, when given, is told of what the test did not
// expect or left unused. Without one the stand-in is lenient (benchmarks).
template <class Self>
class Scripted {
public:
    using Fault = std::function<void(const QString&)>;
    Scripted(const Scripted&) = delete;
    Scripted& operator=(const Scripted&) = delete;

    static Self* current() { return current_; }

protected:
    explicit Scripted(Fault fault) : fault_(std::move(fault)), previous_(current_)
    {
        current_ = static_cast<Self*>(this);
    }
    ~Scripted() { current_ = previous_; }

    bool strict() const { return bool(fault_); }
    void fault(const QString& what) const
    {
        if (fault_) fault_(what);
    }

private:
    Fault fault_;
    Self* previous_;
    static inline Self* current_ = nullptr;
};
