// One object of a type for the whole process, made on first use.
#pragma once

template <class T>
class VQSingleton {
public:
    [[nodiscard]] static T* instance() {
        static T object;
        return &object;
    }
};
