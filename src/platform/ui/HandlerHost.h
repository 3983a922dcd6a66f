// Event bindings by name: a button, toggle, slider or cell group made from a screen template holds the name of
// the handler it is bound to ("YesPressed"); when it fires, the name goes to the nearest component above it that
// answers handler names (a screen's view). Names are exact and case-sensitive: "OkPressed" and "OKPressed" are
// two handlers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace zorbalo::platform {

class GameObject;

// What an event hands its handler: the object that fired it and the new value of a toggle (bool), a slider
// (float), a drop-down (int) or an input field (string); nothing for a click.
struct HandlerArgs {
    GameObject* sender = nullptr;
    std::variant<std::monostate, bool, int, float, std::string> value;

    bool AsBool(bool fallback = false) const {
        if (const bool* b = std::get_if<bool>(&value)) return *b;
        return fallback;
    }
    float AsFloat(float fallback = 0.0f) const {
        if (const float* f = std::get_if<float>(&value)) return *f;
        if (const int* i = std::get_if<int>(&value)) return static_cast<float>(*i);
        return fallback;
    }
    int AsInt(int fallback = 0) const {
        if (const int* i = std::get_if<int>(&value)) return *i;
        if (const float* f = std::get_if<float>(&value)) return static_cast<int>(*f);
        return fallback;
    }
    std::string AsString() const {
        if (const std::string* s = std::get_if<std::string>(&value)) return *s;
        return {};
    }
};

// Implemented by a component (usually a screen's view) that runs handlers by name. InvokeHandler returns false
// for a name it does not know, and the name then goes on to the next host further up.
class HandlerHost {
public:
    virtual ~HandlerHost() = default;
    virtual bool InvokeHandler(std::string_view name, const HandlerArgs& args) = 0;
};

// A ready-made table of named handlers for a HandlerHost to answer from.
class HandlerTable {
public:
    using Handler = std::function<void(const HandlerArgs&)>;

    // Replaces a handler of the same name.
    void Register(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
    void Register(std::string name, std::function<void()> handler) {
        handlers_[std::move(name)] = [h = std::move(handler)](const HandlerArgs&) { h(); };
    }
    bool Has(std::string_view name) const { return handlers_.find(std::string(name)) != handlers_.end(); }
    // Runs the handler (a copy, so that a handler that re-registers itself is not destroyed while it runs).
    bool Invoke(std::string_view name, const HandlerArgs& args) const {
        auto it = handlers_.find(std::string(name));
        if (it == handlers_.end()) return false;
        Handler run = it->second;
        run(args);
        return true;
    }

private:
    std::unordered_map<std::string, Handler> handlers_;
};

// Sends the named handler from `from` upwards: the components of `from` itself, then of each ancestor, are asked
// in order, and the first host that knows the name runs it. False when the name is empty or nobody took it (the
// latter is logged as a warning naming the handler and the object, since a template bound to a missing handler
// is a mistake).
bool DispatchHandler(GameObject* from, std::string_view name, const HandlerArgs& args = {});

} // namespace zorbalo::platform
