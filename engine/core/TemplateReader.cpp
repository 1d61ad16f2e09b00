/*
 * Turns a template's JSON into a detached object tree in two passes. The first walks the
 * description recursively, making objects, transforms, components and copies of nested templates,
 * and queues the "fields" objects it meets. The second reads the queued fields once the whole tree
 * stands, so a reference can resolve to an object described further down. TreeBuilder holds the
 * state of one read and also serves as the context through which field readers look up objects,
 * components and other templates. Problems it detects itself go through Fail, which puts the place
 * in the message.
 */
#include "engine/core/TemplateReader.h"

#include <initializer_list>
#include <vector>

#include "engine/core/CloneContext.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateError.h"

namespace engine {
namespace {

using json::Json;

// A component whose fields are read in the second pass.
struct PendingFields {
    SceneObject* m_object{};
    Component* m_component{};
    const ComponentType* m_type{};
    // Points into the caller's JSON, which must therefore outlive both passes.
    const Json* m_fields{};
};

// Good for a single Build call, since m_pending is not cleared afterwards; Read makes a new
// builder each time.
class TreeBuilder : public FieldReadContext {
public:
    // The path is copied but the loader is kept by reference, so the loader must outlive the
    // builder.
    TreeBuilder(std::string_view a_templatePath, const TemplateReader::TemplateLoader& a_loadTemplate)
        : m_templatePath(a_templatePath), m_loadTemplate(a_loadTemplate) {}

    // If a step throws, the unique_ptr frees the partly built tree. m_root has to be set before
    // the second pass because FindObject starts from it.
    std::unique_ptr<SceneObject> Build(const Json& a_description, std::string a_rootName) {
        auto root = std::make_unique<SceneObject>(std::move(a_rootName));
        m_root = root.get();
        BuildObject(a_description, *root, Place::Root);
        // Runs in queue order: an object's transform, then its components, then its children.
        // ReadFields adds nothing to this list, and a template loaded meanwhile through Read has
        // its own builder, so the iteration stays valid.
        for (const PendingFields& pending : m_pending)
            ReadFields(pending);
        return root;
    }

    // FieldReadContext.
    [[nodiscard]] SceneObject* FindObject(std::string_view a_path) const override {
        // Paths start at the template root, not at the object that holds the field; "" is the root
        // itself.
        return a_path.empty() ? m_root : m_root->Find(a_path);
    }

    // Compares exact dynamic types, so asking for Transform on an object that holds a
    // RectTransform does not match it. Among several components of one type the first in order
    // wins. An unregistered name gives null, just as a missing component does.
    [[nodiscard]] Component* FindComponent(const SceneObject& a_object, std::string_view a_typeName) const override {
        const ComponentType* type = ComponentRegistry::Find(a_typeName);
        if (type == nullptr) return nullptr;
        Transform& transform = a_object.GetTransform();
        if (typeid(transform) == type->Type()) return &transform;
        for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
            Component& component = a_object.GetComponentAt(index);
            if (typeid(component) == type->Type()) return &component;
        }
        return nullptr;
    }

    [[nodiscard]] std::shared_ptr<const Template> LoadTemplate(std::string_view a_path) override {
        // A null result is passed on for the field reader to judge; FieldKind<TemplateRef> turns
        // it into an error.
        return m_loadTemplate(a_path);
    }

private:
    // Decides whether "name" is an accepted key: the caller names the root, the description names
    // a child.
    enum class Place { Root, Child };

    // Path() is taken from the tree as it stands, so an object must be attached to its parent
    // before it can be reported with its full path. Being noreturn, it lets callers use a checked
    // pointer straight after the test.
    [[noreturn]] void Fail(const SceneObject& a_object, std::string_view a_problem,
                           const ComponentType* a_type = nullptr) const {
        std::string text = "Template \"" + m_templatePath + "\", object \"" + a_object.Path() + "\"";
        if (a_type != nullptr) text += ", component \"" + a_type->Name() + "\"";
        throw TemplateError(text + ": " + std::string(a_problem));
    }

    // Makes a misspelt key such as "tags" fail instead of being ignored. Absent keys pass; callers
    // test for the ones they need.
    void RequireKeys(const Json& a_json, const SceneObject& a_object, std::string_view a_what,
                     std::initializer_list<std::string_view> a_allowed, const ComponentType* a_type = nullptr) const {
        if (!a_json.is_object())
            Fail(a_object, std::string(a_what) + " must be a JSON object, found " + a_json.type_name(), a_type);
        for (const auto& [key, value] : a_json.items()) {
            bool known = false;
            for (const std::string_view allowed : a_allowed)
                known = known || key == allowed;
            if (!known) Fail(a_object, "unknown key \"" + key + "\" in " + std::string(a_what), a_type);
        }
    }

    // Null means that the key is absent. A key whose value is JSON null still gives a pointer, so
    // "active": null reaches the caller's type check and fails there.
    const Json* Member(const Json& a_json, std::string_view a_key) const {
        const auto found = a_json.find(a_key);
        return found != a_json.end() ? &*found : nullptr;
    }

    // The result refers into the JSON value and is valid only as long as that value is.
    const std::string& RequireString(const Json& a_json, const SceneObject& a_object, std::string_view a_key) const {
        if (!a_json.is_string())
            Fail(a_object, "\"" + std::string(a_key) + "\" must be a string, found " + a_json.type_name());
        return a_json.get_ref<const Json::string_t&>();
    }

    void BuildObject(const Json& a_description, SceneObject& a_object, Place a_place) {
        if (a_place == Place::Root)
            RequireKeys(a_description, a_object, "the root object",
                        {"active", "layer", "tag", "transform", "components", "children"});
        else
            RequireKeys(a_description, a_object, "an object",
                        {"name", "active", "layer", "tag", "transform", "components", "children"});
        // Each key is optional here; an absent one leaves the object as its constructor or
        // CreateChild made it.
        if (const Json* active = Member(a_description, "active")) {
            if (!active->is_boolean())
                Fail(a_object, std::string("\"active\" must be true or false, found ") + active->type_name());
            a_object.SetActive(active->get<bool>());
        }
        if (const Json* layer = Member(a_description, "layer")) a_object.SetLayer(ReadLayer(*layer, a_object));
        if (const Json* tag = Member(a_description, "tag")) a_object.SetTag(RequireString(*tag, a_object, "tag"));
        // Comes before the components because it may swap the object's transform, which has to
        // happen before anything refers to the old one.
        if (const Json* transform = Member(a_description, "transform")) BuildTransform(*transform, a_object);
        if (const Json* components = Member(a_description, "components")) {
            if (!components->is_array())
                Fail(a_object, std::string("\"components\" must be a list, found ") + components->type_name());
            for (const Json& component : *components)
                BuildComponent(component, a_object);
        }
        if (const Json* children = Member(a_description, "children")) {
            if (!children->is_array())
                Fail(a_object, std::string("\"children\" must be a list, found ") + children->type_name());
            for (const Json& child : *children)
                BuildChild(child, a_object);
        }
    }

    int ReadLayer(const Json& a_layer, const SceneObject& a_object) const {
        int layer = -1;
        // A name and a number end in the same IsValid check. The number must be a JSON integer: 5
        // is accepted, while 5.0 parses as a float and fails.
        if (a_layer.is_string())
            layer = Layers::NameToLayer(a_layer.get_ref<const Json::string_t&>());
        else if (a_layer.is_number_integer())
            layer = a_layer.get<int>();
        else
            Fail(a_object, std::string("\"layer\" must be a layer name or number, found ") + a_layer.type_name());
        if (!Layers::IsValid(layer)) Fail(a_object, "\"layer\" " + a_layer.dump() + " is not a layer");
        return layer;
    }

    // Tells three failures apart: no "type", a "type" that is not a string, and a name the
    // registry does not know.
    const ComponentType& RequireType(const Json& a_description, const SceneObject& a_object) const {
        const Json* typeName = Member(a_description, "type");
        if (typeName == nullptr) Fail(a_object, "a component needs a \"type\"");
        const std::string& name = RequireString(*typeName, a_object, "type");
        const ComponentType* type = ComponentRegistry::Find(name);
        if (type == nullptr) Fail(a_object, "unknown component \"" + name + "\"");
        return *type;
    }

    void BuildTransform(const Json& a_description, SceneObject& a_object) {
        RequireKeys(a_description, a_object, "the transform", {"type", "fields"});
        const ComponentType* type = ComponentRegistry::Find<Transform>();
        if (Member(a_description, "type") != nullptr) type = &RequireType(a_description, a_object);
        // Only the default lookup can leave type null, since RequireType throws instead.
        if (type == nullptr) Fail(a_object, "the Transform type is not registered; call RegisterEngineComponents()");
        if (!type->IsTransform()) Fail(a_object, "\"" + type->Name() + "\" is not a transform type");
        Transform& current = a_object.GetTransform();
        // If the object already holds exactly this type, it is filled in place; otherwise AddTo
        // supplies the transform to fill. A description without "type" thus keeps the plain
        // Transform the object was made with.
        Component& transform = typeid(current) == type->Type() ? current : type->AddTo(a_object);
        QueueFields(a_description, a_object, transform, *type);
    }

    void BuildComponent(const Json& a_description, SceneObject& a_object) {
        RequireKeys(a_description, a_object, "a component", {"type", "enabled", "fields"});
        const ComponentType& type = RequireType(a_description, a_object);
        // Tested before AddTo, so a transform type listed among the components never touches the
        // object.
        if (type.IsTransform()) Fail(a_object, "\"" + type.Name() + "\" is a transform type; give it as \"transform\"");
        Component& component = type.AddTo(a_object);
        // Set in the first pass, so the flag is already in place when OnFieldsRead runs.
        if (const Json* enabled = Member(a_description, "enabled")) {
            if (!enabled->is_boolean())
                Fail(a_object, std::string("\"enabled\" must be true or false, found ") + enabled->type_name(), &type);
            component.SetEnabled(enabled->get<bool>());
        }
        QueueFields(a_description, a_object, component, type);
    }

    // A component without "fields" is not queued and gets no OnFieldsRead call from here, whereas
    // an empty "fields": {} is queued and does get one.
    void QueueFields(const Json& a_description, SceneObject& a_object, Component& a_component,
                     const ComponentType& a_type) {
        const Json* fields = Member(a_description, "fields");
        if (fields == nullptr) return;
        if (!fields->is_object())
            Fail(a_object, std::string("\"fields\" must be a JSON object, found ") + fields->type_name(), &a_type);
        m_pending.push_back(PendingFields{&a_object, &a_component, &a_type, fields});
    }

    // Errors found before the child exists are reported against the parent.
    void BuildChild(const Json& a_description, SceneObject& a_parent) {
        if (!a_description.is_object())
            Fail(a_parent, std::string("a child must be a JSON object, found ") + a_description.type_name());
        const Json* name = Member(a_description, "name");
        // The mere presence of "template" selects the copy, whose shorter key list then refuses
        // "components", "children" and the like.
        if (const Json* nested = Member(a_description, "template")) {
            AddTemplateCopy(a_description, *nested, name, a_parent);
            return;
        }
        if (name == nullptr) Fail(a_parent, "a child needs a \"name\"");
        // Attached before it is filled, so errors deeper down show the full path.
        SceneObject& child = a_parent.CreateChild(RequireString(*name, a_parent, "name"));
        BuildObject(a_description, child, Place::Child);
    }

    void AddTemplateCopy(const Json& a_description, const Json& a_path, const Json* a_name, SceneObject& a_parent) {
        RequireKeys(a_description, a_parent, "a template child", {"template", "name", "active"});
        const std::string& path = RequireString(a_path, a_parent, "template");
        // Holding the shared_ptr keeps the template alive while its tree is copied.
        const std::shared_ptr<const Template> nested = m_loadTemplate(path);
        if (!nested) Fail(a_parent, "no template at \"" + path + "\"");
        CloneContext context;
        // The copy brings its field values from the nested template, so nothing is queued for it.
        // Without a "name" it keeps the name of that template's root.
        SceneObject& copy = a_parent.AdoptChild(context.CopyTree(nested->Root()));
        if (a_name != nullptr) copy.SetName(RequireString(*a_name, a_parent, "name"));
        if (const Json* active = Member(a_description, "active")) {
            if (!active->is_boolean())
                Fail(copy, std::string("\"active\" must be true or false, found ") + active->type_name());
            copy.SetActive(active->get<bool>());
        }
    }

    void ReadFields(const PendingFields& a_pending) {
        for (const auto& [key, value] : a_pending.m_fields->items()) {
            const SerializedField* field = a_pending.m_type->FindField(key);
            if (field == nullptr) Fail(*a_pending.m_object, "unknown field \"" + key + "\"", a_pending.m_type);
            try {
                field->Read(*a_pending.m_component, value, json::JsonPath::Root().Member(key), *this);
            } catch (const TemplateError&) {
                // Has to precede the std::exception handler, which would also match. Such an
                // error, for instance from a template loaded by a field, already names its own
                // place, and passing it through Fail would add a second prefix.
                throw;
            } catch (const std::exception& error) {
                // Bad values, references that lead nowhere, and asset loaders that fail.
                Fail(*a_pending.m_object, error.what(), a_pending.m_type);
            }
        }
        // Runs after this component's own fields, but entries later in the queue are still unread,
        // so the hook cannot rely on their values.
        a_pending.m_component->OnFieldsRead();
    }

    std::string m_templatePath;
    const TemplateReader::TemplateLoader& m_loadTemplate;
    SceneObject* m_root{};
    std::vector<PendingFields> m_pending{};
};

} // namespace

std::unique_ptr<SceneObject> TemplateReader::Read(const Json& a_description, std::string_view a_templatePath,
                                                  std::string a_rootName, const TemplateLoader& a_loadTemplate) {
    TreeBuilder builder(a_templatePath, a_loadTemplate);
    return builder.Build(a_description, std::move(a_rootName));
}

} // namespace engine
