#pragma once
// The parts of a document while it is read: every window layer that keeps part of a document
// adds a fresh value of its own (one type per layer), the readers fill those values, and
// Commit hands each value to its layer - only after the whole file was read. A read that fails
// drops the parts, so the window keeps everything it had.
#include <cassert>
#include <memory>
#include <utility>
#include <vector>

class DocumentParts {
public:
    DocumentParts() = default;
    DocumentParts(const DocumentParts&) = delete;
    DocumentParts& operator=(const DocumentParts&) = delete;

    // Adds a value that starts as `fresh`; `adopt(T&&)` hands it to its layer at the commit.
    // One value per type.
    template <class T, class Adopt>
    T& Add(T fresh, Adopt adopt) {
        assert(Find<T>() == nullptr);
        auto part = std::make_unique<Part<T, Adopt>>(std::move(fresh), std::move(adopt));
        T& value = part->value;
        parts_.push_back(std::move(part));
        return value;
    }

    // A value the commit assigns to `target`, starting as `fresh`.
    template <class T>
    T& AddReplacing(T& target, T fresh) {
        return Add(std::move(fresh), [&target](T&& read) { target = std::move(read); });
    }

    // The value of that type, or nullptr when no layer added one.
    template <class T>
    T* Find() {
        for (const auto& part : parts_)
            if (auto* typed = dynamic_cast<Value<T>*>(part.get()))
                return &typed->value;
        return nullptr;
    }

    // The value of that type, which a layer of the reader's own window added.
    template <class T>
    T& Get() {
        T* value = Find<T>();
        assert(value != nullptr);
        return *value;
    }

    // Hands every value to its layer, lower layers first. Once only.
    void Commit() {
        for (const auto& part : parts_)
            part->Adopt();
        parts_.clear();
    }

private:
    struct PartBase {
        virtual ~PartBase() = default;
        virtual void Adopt() = 0;
    };
    template <class T>
    struct Value : PartBase {
        explicit Value(T fresh) : value(std::move(fresh)) {}
        T value;
    };
    template <class T, class AdoptFn>
    struct Part final : Value<T> {
        Part(T fresh, AdoptFn adoptFn) : Value<T>(std::move(fresh)), adopt(std::move(adoptFn)) {}
        void Adopt() override { adopt(std::move(this->value)); }
        AdoptFn adopt;
    };

    std::vector<std::unique_ptr<PartBase>> parts_;
};
