"""Opens a .msh file with gmsh itself (its Python API) and saves the mesh
and the post-processing views gmsh read into a .mat file for the Octave
tests.

    /usr/bin/python3 read_msh_views.py in.msh out.mat

Saved: node_tags, coords (n x 3); elem_types, elem_tags, elem_nodes and
elem_size (one cell per gmsh element type: node tags one row per element,
and each element's length, area or volume as gmsh integrates it); views, one
struct per view with name, type ('NodeData', 'ElementData' or
'ElementNodeData'), components, steps, times and per step the entity tags
and the values (one row per entity).
"""
import sys

import gmsh
import numpy as np
import scipy.io


def main():
    name, out = sys.argv[1:3]
    gmsh.initialize(["gmsh", "-v", "0"])
    gmsh.open(name)
    tags, coords, _ = gmsh.model.mesh.getNodes()
    types, etags, enodes = gmsh.model.mesh.getElements()
    data = {
        "node_tags": np.asarray(tags, float),
        "coords": np.asarray(coords, float).reshape(-1, 3),
        "elem_types": np.asarray(types, float),
        "elem_tags": np.empty(len(types), object),
        "elem_nodes": np.empty(len(types), object),
        "elem_size": np.empty(len(types), object),
    }
    for i, t in enumerate(types):
        nn = gmsh.model.mesh.getElementProperties(t)[3]
        data["elem_tags"][i] = np.asarray(etags[i], float)
        data["elem_nodes"][i] = np.asarray(enodes[i], float).reshape(-1, nn)
        # the length, area or volume of each element, integrated by gmsh
        # over the element's own shape functions
        points, weights = gmsh.model.mesh.getIntegrationPoints(t, "Gauss6")
        dets = gmsh.model.mesh.getJacobians(t, points)[1]
        dets = np.abs(np.asarray(dets).reshape(len(etags[i]), -1))
        data["elem_size"][i] = dets @ np.asarray(weights)
    views = []
    for i, v in enumerate(gmsh.view.getTags()):
        steps = int(gmsh.option.getNumber(f"View[{i}].NbTimeStep"))
        entry = {"name": gmsh.option.getString(f"View[{i}].Name"), "steps": float(steps),
                 "tags": np.empty(steps, object), "values": np.empty(steps, object),
                 "times": np.zeros(steps)}
        for s in range(steps):
            kind, vtags, values, time, ncomp = gmsh.view.getModelData(v, s)
            entry["type"] = kind
            entry["components"] = float(ncomp)
            entry["times"][s] = time
            entry["tags"][s] = np.asarray(vtags, float)
            width = max(len(x) for x in values) if values else 0
            entry["values"][s] = np.array([list(x) + [np.nan] * (width - len(x)) for x in values], float)
        views.append(entry)
    arr = np.empty(len(views), object)
    for i, e in enumerate(views):
        arr[i] = e
    data["views"] = arr
    gmsh.finalize()
    scipy.io.savemat(out, data, long_field_names=True)


if __name__ == "__main__":
    main()
