#pragma once

#include "host/content/ContentValue.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/scene/SceneObject.h"

#include <span>
#include <unordered_map>

namespace Host {

class CopyMap;
class FieldReader;
class FieldVisitor;

/// When code makes a copy of what a template field names.
enum class Copies {
    /// Whenever play calls for one, as a level's web or a hit effect: a ring of such copies would never end.
    Unbidden,
    /// Only on an act of the player, one copy to each, as the popup that a button opens: a ring of them waits for him.
    OnePerAct,
};

/// One authored field of one object, whatever its type.
struct Field {
    std::string_view name;
    void* value;
    const std::type_info* type;
    void (*read)(const FieldReader& reader, const ContentValue& source, void* value);
    void (*assign)(void* to, const void* from);
    void (*repoint)(const CopyMap& copies, void* value);
    /// Whether the field may name a template: only one that code instantiates.
    bool takesTemplate;
    /// For a template field: when code copies what it names.
    Copies copies = Copies::Unbidden;
    /// Whether content must set it, since code follows it without a test.
    bool required = false;
    /// What a reference names; null for a field of another kind, and for one that is not required nor a template.
    Object* (*target)(const void* value) = nullptr;
    /// For a template: the type of what its root must carry, since code looks for it on every copy. Null for none.
    const std::type_info* rootNeeds = nullptr;
    bool (*rootCarries)(const SceneObject& root) = nullptr;

    /// Null when the field is of another type.
    template <class T>
    T* As() const {
        return *type == typeid(T) ? static_cast<T*>(value) : nullptr;
    }

    /// What a template field names, where code copies it unbidden; null for every other field.
    SceneObject* CopiesUnbidden() const {
        return takesTemplate && copies == Copies::Unbidden ? dynamic_cast<SceneObject*>(target(value)) : nullptr;
    }
};

template <class T>
concept HasFields = requires(T& record, FieldVisitor& visit) {
    record.Fields(visit);
};

/// Takes a class's list of authored fields: `visit("mass", mass);`. A field may be
/// - a bool, int, float, `std::string`, `Vec2`, `Vec3` (one number stands for all axes), `Quat` (Euler degrees) or
///   `Color` ("#rrggbb" or "#rrggbbaa");
/// - an enumeration counted from 0, beside which stands `EnumNames(TheEnum)` and returns an array of its names;
/// - a record with `Fields` of its own and, if it likes, `OnValidate`; or any class with `Read(const ContentValue&)`;
/// - a `Ref` to an object or component, given by the object's name; or, in a field visited with `Template`, by the
///   path of a template;
/// - a `std::shared_ptr` to an asset: a record given in place, or by "file.json" or "file.json#member";
/// - a `std::vector` of any of these.
class FieldVisitor {
public:
    template <class T>
    void operator()(std::string_view name, T& value);

    /// A reference that code follows without a test, so that content must set it: checked on each component of what
    /// a scene or code builds, since a template may leave it to each of its instances.
    template <class T>
    void Required(std::string_view name, Ref<T>& value) {
        Reference(name, value).required = true;
    }

    /// A field that code instantiates. It may name a template as well as an object of the file. Any other reference
    /// to a template is refused, since a template never wakes and is never in the scene. An object whose copy would
    /// copy it again is refused too, since the copies would never end.
    /// With `Root`, content must set it, and the root of what it names must carry a `Root`: what code makes it for.
    template <class Root = void>
    void Template(std::string_view name, Ref<SceneObject>& value, Copies copies = Copies::Unbidden) {
        Field& field = Reference(name, value);
        field.takesTemplate = true;
        field.copies = copies;
        if constexpr (!std::is_void_v<Root>) {
            field.required = true;
            field.rootNeeds = &typeid(Root);
            field.rootCarries = [](const SceneObject& root) { return static_cast<bool>(root.GetComponent<Root>()); };
        }
    }

    const std::vector<Field>& Visited() const { return fields; }

    /// The fields of `record`, in its order. They point into it.
    template <HasFields T>
    static std::vector<Field> FieldsOf(T& record) {
        FieldVisitor visitor;
        record.Fields(visitor);
        return std::move(visitor.fields);
    }

private:
    template <class T>
    Field& Reference(std::string_view name, Ref<T>& value) {
        (*this)(name, value);
        fields.back().target = [](const void* reference) -> Object* {
            return static_cast<const Ref<T>*>(reference)->Get();
        };
        return fields.back();
    }

    std::vector<Field> fields;
};

/// Which object is the copy of which, while a hierarchy is copied.
class CopyMap {
public:
    /// Original and copy.
    std::vector<std::pair<Object*, Object*>> pairs;

    /// Gives each copied component its original's fields, in the order of `pairs`. References to an original come to
    /// point at its copy.
    void CopyComponentFields();

    /// A record that derives other data from its fields renews it in `OnAfterDeserialize`.
    template <class T>
    void Repoint(T& value) const {
        if constexpr (HasFields<T>)
            for (const Field& field : FieldVisitor::FieldsOf(value))
                field.repoint(*this, field.value);
        if constexpr (requires { value.OnAfterDeserialize(); })
            value.OnAfterDeserialize();
    }

    template <class T>
    void Repoint(Ref<T>& reference) const {
        reference = static_cast<T*>(CopyOf(reference.Get()));
    }

    template <class T>
    void Repoint(std::vector<T>& list) const {
        for (T& element : list)
            Repoint(element);
    }

private:
    /// The object itself when it was not copied.
    Object* CopyOf(Object* object) const;

    /// `pairs` again, for a look that costs the same however many were copied.
    std::unordered_map<const Object*, Object*> copies;
};

/// Reads content into fields. Every fault is a `ContentError`.
class FieldReader {
public:
    using Matcher = bool (*)(const Object&);

    /// Finds what the references of one object mean.
    struct Scope {
        virtual Object& Resolve(const ContentValue& reference, Matcher matches, const std::type_info& type) const = 0;

    protected:
        ~Scope() = default;
    };

    /// Without a scope, as in an asset, a reference is an error. `copies` says when code copies a template that a
    /// field which takes templates names.
    explicit FieldReader(const Scope* scope = nullptr, bool takesTemplates = false, Copies copies = Copies::Unbidden)
        : scope(scope), takesTemplates(takesTemplates), copies(copies) {}

    void Read(const ContentValue& source, bool& value) const { value = source.Bool(); }
    void Read(const ContentValue& source, int& value) const { value = source.Int(); }
    void Read(const ContentValue& source, float& value) const { value = source.Float(); }
    void Read(const ContentValue& source, std::string& value) const { value = source.Text(); }
    void Read(const ContentValue& source, Vec2& value) const;
    void Read(const ContentValue& source, Vec3& value) const;
    void Read(const ContentValue& source, Quat& value) const;
    void Read(const ContentValue& source, Color& value) const;

    template <class T>
    void Read(const ContentValue& source, T& value) const {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(IndexOfName(source, EnumNames(T{})));
        } else if constexpr (requires { value.Read(source); }) {
            value.Read(source);
        } else {
            ReadMembers(source, FieldVisitor::FieldsOf(value));
            if constexpr (requires { value.OnValidate(); })
                Validate(source, value);
        }
    }

    template <class T>
    void Read(const ContentValue& source, std::vector<T>& list) const {
        list.clear();
        list.reserve(source.Elements().size());
        for (const ContentValue& element : source.Elements())
            Read(element, list.emplace_back());
    }

    template <class T>
    void Read(const ContentValue& source, Ref<T>& reference) const {
        const Matcher matches = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        reference = static_cast<T*>(Resolve(source, matches, typeid(T)));
    }

    template <class T>
    void Read(const ContentValue& source, std::shared_ptr<T>& asset) const {
        asset = std::static_pointer_cast<T>(ReadAsset(source, typeid(T), &MakeAsset<std::remove_const_t<T>>));
    }

    /// Reads each member of a record into the field of its name. Fields without a member keep their values; a
    /// template that one names must carry at its root what code makes it for.
    void ReadMembers(const ContentValue& source, const std::vector<Field>& fields) const;
    /// Raises an error that says which required field is unset, but not where.
    static void RequireSet(const std::vector<Field>& fields);

    template <class T>
    static T Value(const ContentValue& source) {
        T value{};
        FieldReader().Read(source, value);
        return value;
    }

    template <class T>
    static std::shared_ptr<void> MakeAsset(const ContentValue& source) {
        auto asset = std::make_shared<T>();
        FieldReader().Read(source, *asset);
        return asset;
    }

    /// Calls `OnValidate`, and blames `source` for any error that it raises.
    template <class T>
    static void Validate(const ContentValue& source, T& record) {
        try {
            record.OnValidate();
        } catch (const std::exception& error) {
            source.Fail(error.what());
        }
    }

private:
    static void CheckRoots(const ContentValue& source, const std::vector<Field>& fields);
    static std::size_t IndexOfName(const ContentValue& source, std::span<const char* const> names);
    static std::shared_ptr<void> ReadAsset(const ContentValue& source, const std::type_info& type,
                                           std::shared_ptr<void> (*make)(const ContentValue&));
    Object* Resolve(const ContentValue& source, Matcher matches, const std::type_info& type) const;

    const Scope* scope;
    bool takesTemplates;
    Copies copies;
};

template <class T>
void FieldVisitor::operator()(std::string_view name, T& value) {
    fields.push_back({
        name,
        &value,
        &typeid(T),
        [](const FieldReader& reader, const ContentValue& source, void* to) {
            reader.Read(source, *static_cast<T*>(to));
        },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](const CopyMap& copies, void* copied) { copies.Repoint(*static_cast<T*>(copied)); },
        false,
    });
}

} // namespace Host
