"""What the fake server and its route modules (routes_<area>.py) share: the REST root and media type, the data of
an area in the server state, query parameters and the filters they select, self links and JSON bodies."""
import json

API = "/orvane/rest/v1"
MEDIA = "application/vnd.calvost.orvane+json;version=v87"


def area(state, name, fresh):
    """The data of the area `name` (a route module's own part of the server state), made by `fresh()` the first
    time it is asked for after a reset of the server state."""
    with state.lock:
        data = state.areas.get(name)
        if data is None:
            data = state.areas[name] = fresh()
        return data


def one(values, name):
    """The first value of the parameter `name` in a multi-map (a parsed query or form), or None."""
    found = values.get(name)
    return found[0] if found else None


def contains(needle, *texts):
    """Whether one of the texts holds the needle, without regard to case; an absent text holds nothing."""
    needle = needle.lower()
    return any(text is not None and needle in text.lower() for text in texts)


def filtered(entries, query, filters):
    """The entries that pass the filter of every parameter the query holds. `filters` maps a parameter's name to
    its predicate(value, entry), the value being the parameter's first one; other parameters select nothing."""
    for name, keep in filters.items():
        if name in query:
            value = one(query, name)
            entries = [entry for entry in entries if keep(value, entry)]
    return entries


def self_link(base, path, number):
    """The "links" of a record at `path` on the server at `base`: its self link alone."""
    return [{"id": number, "rel": "self", "href": base + path}]


def json_body(api, request):
    """The request's body as a JSON object, or None after answering 400 with an error report."""
    try:
        body = json.loads(request["body"])
    except ValueError:
        body = None
    if not isinstance(body, dict):
        api.error_report(400, "Body is not a JSON object", reason="Bad Request")
        return None
    return body
